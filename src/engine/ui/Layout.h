#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Places the children of its object, in sibling order. Those that are switched off, doomed or ignoring layout are left
/// out. While it is disabled the children keep to their own anchors.
class Layout : public Widget {
public:
    const Edges& Padding() const { return _padding; }
    Vec2 Spacing() const { return _spacing; }
    void SetPadding(Edges padding);
    void SetSpacing(Vec2 spacing);
    /// Where the children go in room they do not fill: (0, 0) lower left, (1, 1) upper right.
    void SetAlignment(Vec2 alignment);

protected:
    friend class RectTransform;

    void OnAttached() override;
    void OnEnable() override { Rectangle().Invalidate(); }
    void OnDisable() override { Rectangle().Invalidate(); }

    virtual void Arrange() = 0;
    std::vector<RectTransform*> Members() const;
    static void Put(RectTransform& member, Vec2 topLeft, Vec2 size);
    /// The upper left corner of a block of that size, aligned within the padding.
    Vec2 BlockCorner(Vec2 size) const;
    Vec2 InnerSize() const;

    Edges _padding;
    Vec2 _spacing{0};
    Vec2 _alignment{0.5f};
};

/// Left to right. Members that grow share the room that is left; when there is too little, those that are sized by
/// their content give way.
class RowLayout : public Layout {
public:
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    void Arrange() override;
};

/// Top to bottom, by the same rules as a row.
class ColumnLayout : public Layout {
public:
    ColumnLayout() { _alignment = {0.5f, 1}; }

    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    void Arrange() override;
};

/// Equal cells in rows, from the upper left.
class GridLayout : public Layout {
public:
    GridLayout() { _alignment = {0.5f, 1}; }

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    /// 0 means as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns);

    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    void Arrange() override;
    int ColumnsWithin(float innerWidth) const;
    Vec2 BlockSize(int columns) const;

    Vec2 _cellSize{100};
    int _columns = 0;
};

/// Gives an anchored rectangle the size of its text or of its layout's members.
class SizeFitter : public Widget {
public:
    SizeFitter(bool width, bool height) : _width(width), _height(height) {}

    bool FitsWidth() const { return _width; }
    bool FitsHeight() const { return _height; }

private:
    void OnAttached() override;
    void OnEnable() override { Rectangle().Invalidate(); }
    void OnDisable() override { Rectangle().Invalidate(); }

    bool _width;
    bool _height;
};

}  // namespace Engine
