#include "common/widgets/basPicGray.h"

#include "platform/forms/Pictures.h"

namespace basPicGray {

void SetPictureGray(forms::PictureBox& picture, forms::PictureBox& veil, bool& isNormal) {
  const int strength = isNormal ? 255 : 100;
  const int alpha = 255 - strength;
  picture.ClearLayer();
  if (alpha > 0) picture.BlendOver(veil.Composite(), alpha);
}

}  // namespace basPicGray
