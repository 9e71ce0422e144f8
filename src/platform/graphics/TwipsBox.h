#pragma once

// A box on a canvas that keeps its place and size in twips, as an editor's
// element does: a drawing that lays out its own box sizes and moves it
// through this, knowing no window.
class TwipsBox
{
public:
    virtual ~TwipsBox() = default;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual void SetLeft(float value) = 0;
    virtual void SetTop(float value) = 0;
    virtual void SetSize(float width, float height) = 0;
};
