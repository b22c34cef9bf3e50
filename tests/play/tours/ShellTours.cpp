#include "play/driver/Tour.h"

namespace Testing {
namespace {

const Tour boot("boot", {}, [](PlayDriver&, const Look&) {});  // INTERIM

}  // namespace
}  // namespace Testing
