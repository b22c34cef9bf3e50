#pragma once

#include "rules/mail/MailStorageObject.h"
#include "shop/ShopCommon.h"

namespace Core {

class MailShopObject;

/// The rows of the Mail tab, on the content of its scroll list, whose column places them.
///
/// A mailbox kept for years may hold hundreds of thousands of entries, far more than could be made into rows while a
/// player waits, so rows are made only for the entries in view and one or two round them. As the list scrolls, the
/// same rows are set up again with the entries that come into view, and a spacer above and one below take the room of
/// the others, so that the list scrolls over them all.
class MailList : public Component {
public:
    using SetUp = std::function<void(MailShopObject& row, const std::shared_ptr<MailObject>& entry)>;

    /// Shows the entries in this order, from where the list is scrolled to, in rows made from `row` and set up by
    /// `setUp`. Everything that the content held before goes.
    void Show(std::vector<std::shared_ptr<MailObject>> entries, const Template<>& row, SetUp setUp);
    /// The entries, in the order shown.
    const std::vector<std::shared_ptr<MailObject>>& Entries() const { return _entries; }
    /// The position of the entry that the first row shows.
    size_t FirstShown() const { return _first; }
    /// The rows, from the top.
    const std::vector<Ref<MailShopObject>>& Rows() const { return _rows; }

private:
    void OnLateUpdate() override;

    /// How far the content is scrolled down, in canvas units.
    float Scrolled() const;
    /// The position of the first entry to show at that scroll.
    size_t FirstFor(float scrolled) const;
    /// Sets the rows up with the entries from `first` on, and the spacers with the room of the rest.
    void Place(size_t first);

    std::vector<std::shared_ptr<MailObject>> _entries;
    SetUp _setUp;
    std::vector<Ref<MailShopObject>> _rows;
    Ref<RectTransform> _above, _below;
    float _stride = 0;  ///< a row and the gap after it
    float _gap = 0;
    size_t _first = 0;
};

}  // namespace Core
