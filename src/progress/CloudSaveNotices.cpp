/*
 * Provides the seam's default listener, one static object whose inherited methods do nothing.
 */
#include "progress/CloudSaveNotices.h"

template <>
ICloudSaveNotices& CloudSaveNotices::Fallback() {
    static ICloudSaveNotices dropped;
    return dropped;
}
