#pragma once
// The student selection list of daily management: the students of the classes, class parts
// and groups selected in the current display (a student once for each time he is reached),
// docked into a host of a class or group display. While it is shown it is the students'
// list of the displays' selection record; picking a student makes the week timetable and the
// zoomed timetable show that student's week. Its rules are models/ListeElevesSelectionModele.h.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/resources/FicheListeEleves.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TNetBase;

class TFicheListeElevesSelection : public TCustomFicheListeEleves {
 public:
  // The settings (the students' sort columns, shared with the other student lists) are not
  // owned and must outlive the window.
  TFicheListeElevesSelection(TNetBase* base, TReglagesListes& reglages, QWidget* parent = nullptr);
  ~TFicheListeElevesSelection() override;

  // The panel moved into the host (the title bar hidden when bit 0 of the mode is set), the
  // columns declared, the rows filled and the students' selection record's items selected.
  void Installer(QWidget* parent, std::uint16_t mode) override;
  // The panel taken back: the displays show the resource selected in them again, no student is
  // picked, the rows are freed.
  void Desinstaller();
  void AppliquerColonnes() override;
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override { RemplirSelection(true); }

  // The rows made again from the current display's selection, the list's selection kept;
  // with the flag the picked student is applied.
  void RemplirSelection(bool appliquer);
  // The list's selection published: saved into the students' selection record, its first row's
  // student picked (none without a selected row), the week timetable given him, the displays
  // refreshed.
  void AppliquerEleveChoisi();
  // The sort changed on the list (kit flags: 1 the first level, 2 the second).
  void TrierColonnes(std::uint8_t changements);
  // The first row (from 0) of a student whose name starts with the typed text; -1 when none.
  int RechercherTexteSelection(const std::string& texte) const;

  std::uint32_t EleveDeLigne(int ligne) const override;
  int LigneDEleve(std::uint32_t eleve) const override;
  void LireSelection(TypeTableauIndices& elements) override;
  void AppliquerSelection(const TypeTableauIndices& elements) override;
  int ElementsAffiches(TypeTableauIndices& elements) override;

  bool Installee() const { return Installe; }
  bool AvecLignesSelectionnees() const;
  const std::vector<std::uint32_t>& LignesEleves() const { return Lignes; }

  // The (resource genre, number) of the elements selected in the current display; by default
  // the program's kit selection.
  std::function<std::vector<std::pair<std::uint8_t, std::uint32_t>>()> SelectionAffichage;
  // The work-group kind the column titles are read under in the list catalogue; by default the
  // kind of the current display's work group.
  std::function<std::uint8_t()> GroupeCatalogue;

  TBVSkinPanel* PanelElevesSelection = nullptr;
  TBVSkinPanelTitre* PanelTitreElevesSelection = nullptr;
  TBVSkinPanel* PanelListeElevesSelection = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DisposerPanneaux();
  // The rows sorted on the list's two sort columns.
  void TrierLignes();
  void AfficherInfos();
  std::unique_ptr<TContenuListeElevesRessources> ContenuPropre;
  TContextePeintresCatalogue Titres{[this] { return GroupeCatalogue ? GroupeCatalogue() : std::uint8_t{0}; }};
  std::vector<std::uint32_t> Lignes;  // the students of the rows, in the rows' order
  bool Installe = false;
};

// The list shown in a host, once: made, installed as the students' list of the displays'
// selection record and docked with the mode. Nothing without a base.
void AfficherSelectionEleves(QWidget* onglet, std::uint16_t mode, TNetBase* base);
// The list undocked and the record's former list given back.
void MasquerSelectionEleves();
// The list shown, or nil.
TFicheListeElevesSelection* SelectionElevesAffichee();

}  // namespace brevanor
