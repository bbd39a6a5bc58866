#pragma once

#include <QImage>

#include <functional>

// Draws the compendium's diagrams and hands each to `save` with its file name.
void drawDiagrams(const std::function<void(const QImage&, const char*)>& save);
