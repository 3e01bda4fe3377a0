#pragma once
// The meeting list: the list part of the meetings work group's tab "RENC" (displays "LISTE"
// and "ZOK"). The required and extracted meetings of the current session (of the class
// chosen) with their state, start, length, teacher, student, guardians, wishes, priority,
// subject and room; a click on a title sorts on that column. Selecting rows fills the meeting
// card's contents. Its rules are models/ListeRencontres.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/ListeRencontres.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/ListeGeometrie.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TBVLabel;
class TBVSkinListe;
class TNetBase;
class TFicheRencontresNonPlacees;
class TFicheChoixSessionRencontre;

// The display's list option that hosts the unplaced page under the meetings' list.
inline constexpr std::uint16_t OptionListeNonPlacees = 16;

// The name of the column a cell of a meeting or people list stands in: the list's events give
// the cell's grid column (from 0), the shown columns are counted from 1.
std::string NomColonneDeCellule(const TBVSkinListe& liste, TListCoord cellule);

class TFicheListeRencontre : public TCustomFicheListe {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given. The
  // genre of its rows: the meetings, or those of the selected teachers, students or guardians
  // (then without the unplaced page).
  TFicheListeRencontre(TNetBase* base, IServicesRencontres* services = nullptr, QWidget* parent = nullptr,
                       std::uint8_t genre = GenreRencontres);
  ~TFicheListeRencontre() override;

  TBVSkinListe* Liste() override { return ListeRencontres; }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;
  // ---- The list's selection and counts: the meetings of the selected rows in their order;
  // the rows of the meetings given selected; a meeting listed found. Only in the meetings' own
  // genre: the people's pages keep the base's answers.
  void LireSelection(TypeTableauIndices& selection) override;
  void AppliquerSelection(const TypeTableauIndices& selection) override;
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                         std::uint32_t& secondNumero, std::uint8_t& secondGenre) override;
  // The base's meetings, the rows, the selected rows.
  TComptesListe Compter() const;

  void DefinirColonnes();
  void Disposer();
  // Every row's meeting made the selection, every row selected.
  void ToutSelectionner();
  // The row of the model shown on a list row (-1: a header row).
  int RangDeLigne(int ligne) const;
  // The model's rows of the list's selected rows, and their meetings, in the list's order.
  std::vector<std::size_t> RangsSelectionnes() const;
  std::vector<std::uint32_t> RencontresSelectionnees() const;
  // Set by a people's display: its width level (1 to 7) gives the columns' widths; 0 in the
  // list window, whose widths come from its saved column settings.
  int NiveauAffichage = 0;
  TModeleListeRencontres& Modele() { return *ModeleListe; }
  TEditionRencontres& Edition() { return *Commandes; }

  TBVSkinPanel* PanelListeRencontre;
  TBVSkinPanelTitre* PanelTitreListeRencontre;
  // The session and class chooser above the meetings' list (none on a people's page).
  TFicheChoixSessionRencontre* ChoixSession = nullptr;
  TBVSkinListe* ListeRencontres;
  // The page of the meetings still to place, under the list.
  TBVSkinPanel* PanelNonPlaces;
  TFicheRencontresNonPlacees* NonPlacees() { return RencontresNonPlacees.get(); }
  // Called at the end of every refresh (a people's page puts its title and message).
  std::function<void()> SurActualise;

 private:
  void LignesSelectionnees();
  // The list's edit request on a cell: the subject or the length of its meeting, or the wishes
  // of the selected meetings.
  void EditerCellule(TListCoord cellule);
  // The length cell's in-place editor; true when the length typed was written.
  bool EditerDuree(TListCoord cellule, const std::vector<std::uint32_t>& rencontre);
  void PeindreCellule(const char* colonne, int ligne, TRect& rect);
  // A header cell: its text over the cells it joins (the next or previous column, both rows).
  void PeindreTitre(int colonne, int ligne, TRect& rect);

  TNetBase* Base;
  std::uint16_t OptionsInstallees = 0;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  std::unique_ptr<TModeleListeRencontres> ModeleListe;
  std::unique_ptr<TEditionRencontres> Commandes;
  std::unique_ptr<TFicheRencontresNonPlacees> RencontresNonPlacees;
};

// The meetings of the people selected on a teachers', students' or guardians' tab: the meeting
// list of that genre shown as the tab's display, a click on a title sorting it.
class TFicheAffichageListeRencontre : public TFormAffichageZOK, public IFicheAffRencontre {
 public:
  // The genre of the rows (0: the current display genre's, read when entering).
  explicit TFicheAffichageListeRencontre(TNetBase* base, IServicesRencontres* services = nullptr,
                                         std::uint8_t genre = 0, QWidget* parent = nullptr);
  ~TFicheAffichageListeRencontre() override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  // The width its list needs by the width level: the people list keeps the rest.
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  // The panel the display hosts, the list inside it.
  QWidget* ControlePrincipal() override;
  void ToutSelectionner() override {
    if (ListeGenre) ListeGenre->ToutSelectionner();
  }
  // The list shown (none before entering).
  TFicheListeRencontre* Liste() { return ListeGenre.get(); }
  // "Créer une nouvelle rencontre" for the people selected, under the list; disabled while
  // nobody is selected and in consultation.
  TBVbsSkinButton* BtnAjouterRencontre = nullptr;
  // In place of the list: no session, nobody selected, a student without guardian.
  TBVLabel* LabelMessage = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  // The columns' widths and the font of the width level the layout gave.
  void AppliquerNiveau();
  void Bouton();
  // The message or the list with its title, by the people selected.
  void Afficher();
  TBVSkinPanel* Panneau;
  TNetBase* Base;
  IServicesRencontres* Services;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  std::uint8_t Genre;
  int Niveau = 0, TaillePolice = 0;
  std::unique_ptr<TFicheListeRencontre> ListeGenre;
};

// The list's class with the displays ("TFicheListeRencontre") and the people's meetings display
// ("TFicheAffichageListeRencontre"), over the base the source gives at each build (none: the
// build raises), and their removal.
void EnregistrerFicheListeRencontre(std::function<TNetBase*()> base);
void RetirerFicheListeRencontre();

}  // namespace brevanor
