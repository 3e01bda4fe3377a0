#pragma once
// The people lists of the meetings work group: the teachers ("TFicheListeProfesseurRencontre",
// genre 2), the students ("TFicheEleveRencontre", genre 4) and the guardians
// ("TFicheListeResponsableRencontre", genre 17) of the current session, beside the displays of
// their tabs. A selection becomes the selection of the genre for the work group (the meeting
// grid shows the person selected); the students' selection also sets the guardian option. A
// student not met without guardian is drawn red. Hosted with option 16, the page of the
// meetings still to place sits under the list. Their contents are
// models/ListesPersonnesRencontre.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "meetings/ui/meetings/models/ListesPersonnesRencontre.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/ListeGeometrie.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TFicheChoixSessionRencontre;
class TFicheRencontresNonPlacees;
class TNetBase;
class IServicesListeResponsables;
struct IServicesRencontres;

class TFicheListePersonnesRencontre : public TCustomFicheListe {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheListePersonnesRencontre(TNetBase* base, std::uint8_t genre, IServicesRencontres* services = nullptr,
                                QWidget* parent = nullptr);
  ~TFicheListePersonnesRencontre() override;

  TBVSkinListe* Liste() override { return ListePersonnes; }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;
  void LireSelection(TypeTableauIndices& selection) override;
  void AppliquerSelection(const TypeTableauIndices& selection) override;
  int ElementsAffiches(TypeTableauIndices& elements) override;

  void DefinirColonnes();
  void Disposer();
  std::uint8_t Genre() const { return GenreListe; }
  const std::vector<std::uint32_t>& Personnes() const { return Lignes; }
  bool EstRouge(std::size_t rang) const { return rang < Rouges.size() && Rouges[rang]; }
  // The rows selected: the genre's selection, the guardian option (students) and the page's
  // person (teachers, guardians) follow, then the displays.
  void SelectionChangee();
  TFicheRencontresNonPlacees* NonPlacees() { return RencontresNonPlacees.get(); }
  // A guardian's civility, name or first names cell edited by the guardian lists' rule (its
  // editor, then one order on the guardian, a refusal said), outside consultation.
  bool EditerCelluleResponsable(TListCoord cellule);
  // What a guardian cell's edit asks of the program: the kit's cell editor and civility
  // chooser unless set.
  std::unique_ptr<IServicesListeResponsables> ServicesResponsables;

  TBVSkinPanel* PanelFenetre;
  TBVSkinPanelTitre* PanelTitre;
  TBVSkinListe* ListePersonnes;
  TBVSkinPanel* PanelNonPlaces;
  // The session chooser above the list: its combos side by side, or stacked when hosted with
  // option 4.
  QWidget* PanelChoixSession;
  TFicheChoixSessionRencontre* ChoixSession = nullptr;

 private:
  void PeindreCellule(const char* colonne, int ligne, TRect& rect);
  std::vector<std::uint32_t> Selectionnees() const;

  TNetBase* Base;
  std::uint8_t GenreListe;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  IServicesRencontres* Services;
  std::vector<std::uint32_t> Lignes;
  std::vector<bool> Rouges;
  std::unique_ptr<TFicheRencontresNonPlacees> RencontresNonPlacees;
  bool AvecNonPlacees = false;
  bool ChoixEmpile = false;
};

// The three lists' classes with the displays, over the base the source gives at each build
// (none: the build raises), and their removal.
void EnregistrerFichesPersonnesRencontre(std::function<TNetBase*()> base);
void RetirerFichesPersonnesRencontre();

}  // namespace brevanor
