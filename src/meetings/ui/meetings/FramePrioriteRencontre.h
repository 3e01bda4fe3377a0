#pragma once
// The choice of both wishes of the selected meetings: two columns (the teacher's, the
// family's) of the four levels, each with its tick (grey while the side holds several
// levels, green for its only one), its picture and its label; a click keeps the clicked level
// alone. The enclosing dialog's caption shows the resulting priority. Its rules are
// models/PrioriteRencontre.h.
#include <cstdint>
#include <vector>

#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/PrioriteRencontre.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVSkinListe;
struct TRect;

class TFramePrioriteRencontre : public TBVSkinFrame {
 public:
  explicit TFramePrioriteRencontre(QWidget* parent = nullptr);
  void InitialiserPriorite(TNetBase* base, const std::vector<std::uint32_t>& rencontres);
  // A click on level N of side C (0 the teachers', 1 the families').
  void Cliquer(std::uint8_t cote, std::uint8_t niveau);
  TPrioriteRencontre& Modele() { return Priorite; }
  TBVSkinListe* ListePriorite;

 private:
  void Peindre(std::uint8_t cote, int ligne, TRect& rect);
  void AfficherPriorite();
  TPrioriteRencontre Priorite;
};

// The dialog over the meetings; true when validated with Yes, the frame's choices then
// written (each side whose choice is one level) by the editing commands.
bool ModifierPrioriteRencontresParDialogue(TNetBase* base, IServicesRencontres& services,
                                           const std::vector<std::uint32_t>& rencontres);

}  // namespace brevanor
