#pragma once
// The MEF choice of forecast classes: a frame whose list shows every MEF with its tick, its
// planned headcount and, for each given class, the class's headcount in it (typed on ticked
// rows); the dialog around it writes the choice on OK (models/MefsClassesPrev.h).
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forecast/windows/models/MefsClassesPrev.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVSkinListe;
class TNetBase;
class TZoKCustomList;
struct TRect;

class TFrameSelectionMefClassePrev : public TBVSkinFrame {
 public:
  explicit TFrameSelectionMefClassePrev(QWidget* parent = nullptr);
  ~TFrameSelectionMefClassePrev() override;
  std::string NomClasse() const override { return "TFrameSelectionMefClassePrev"; }
  bool ChargerRessource() override;
  using TBVSkinFrame::Initialiser;

  // The frame's choice made for these classes (every MEF listed), then the list prepared.
  void Initialiser(TNetBase* base, const std::vector<std::uint32_t>& classes);
  // The columns, the rows and the list's size (kept between 200 and 600 pixels each way).
  void PreparerListe();
  // A click on the tick column of a row of the inner list (its coordinates) inverts the tick.
  void ListeMefMouseUp(int x, int y);
  TMefsClassesPrev* Choix() { return Mefs.get(); }

  static constexpr int LargeurMef = 200, LargeurEffectif = 70, LargeurCode = 50;
  TBVSkinListe* ListeMef = nullptr;
  QImage CocheVerte;

 private:
  void PeindreTitre(int colonne, TRect& rect);
  void PeindreCellule(int colonne, int rangee, TRect& rect);
  void EditerEffectif(std::size_t rangClasse, int rangee, bool& continuer);
  TNetBase* Base = nullptr;
  std::unique_ptr<TMefsClassesPrev> Mefs;
};

// The dialog for these classes: true when it was validated and its choice written (a refusal
// is beeped and shown, nothing written).
bool ChoisirMefsClassesPrev(TNetBase* base, const std::vector<std::uint32_t>& classes);
bool ChoisirMefsClassePrev(TNetBase* base, std::uint32_t classe);

}  // namespace brevanor
