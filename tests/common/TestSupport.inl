#include <gtest/gtest.h>
#include <QObject>

namespace testsupport {

template <typename T>
T* find(QObject* root, const QString& name) {
    T* result = nullptr;
    if (root) {
        if (root->objectName() == name)
            result = qobject_cast<T*>(root);
        if (!result)
            result = root->findChild<T*>(name);
    }
    EXPECT_NE(result, nullptr) << "no object named " << name.toStdString();
    return result;
}

}  // namespace testsupport
