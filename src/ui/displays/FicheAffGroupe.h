#pragma once
// The groups and parts window, one display window for two displays told apart by the genre of
// the display's list. Beside the classes list (display "GROUPE"): the groups of the selected
// classes (bold when common to all of them) with the subject common to their parts, the
// components of the groups chosen among them (the current class's rows bold), and the button
// that identifies two chosen groups. Beside the groups list (display "PARTIE"): the components
// of the selected group with their head counts, where the creation row adds classes and parts
// and a deletion removes one (models/GroupeEtComposante.h), and below them, when students are
// managed, the students display of the chosen component. The rules are
// models/FenetreAffGroupe.h; the groups of the selection are models/GroupesDeRessource.h.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/displays/FormAffGrilleZoK.h"
#include "ui/displays/models/ContainerEleve.h"
#include "ui/displays/models/FenetreAffGroupe.h"
#include "ui/displays/models/GroupeEtComposante.h"
#include "ui/displays/models/GroupesDeRessource.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/AffichageEleves.h"

class QPainter;

namespace brevanor {

class TBVbsSkinButton;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TZoKCustomList;
class TZoKPanel;

// What the window reads of the application.
struct IContexteAffGroupe : IRessourceElementAffichage {
  virtual TNetBase* Base() = 0;
  // The genre of the display's list: 3 classes ("GROUPE"), 5 groups ("PARTIE").
  virtual std::uint8_t GenreListe() = 0;
  virtual bool ModeConsultation() = 0;
  // The features: group handling (the identify button), subject codes (the code column).
  virtual bool ManipGroupes() = 0;
  virtual bool GestionCodeMatiere() = 0;
  // The base manages students (the students column); with the school-life switch on too (the
  // students display).
  virtual bool ElevesGeres() = 0;
  virtual bool ElevesVieScolaire() = 0;
  virtual bool GrandePolice() = 0;
  // The genre of the resource whose timetable is current (2: a class).
  virtual std::uint8_t GenreRessourceEmploiDuTemps() = 0;
  // The selected element of that rank of the groups list: its group and its own row; false
  // when it has none.
  virtual bool ElementGroupe(std::uint32_t element, TElementAffGroupe& e) = 0;
  // What the component additions and removals ask of the application and of the engine.
  virtual IServicesComposantesGroupe& ServicesComposantes() = 0;
  virtual IMoteurComposantesGroupe& MoteurComposantes() = 0;
  // The selection dialog of classes and class parts beside that screen rectangle, for the
  // group: 1 validated with the picked classes and parts, 2 cancelled or not opened. The press
  // that opened it was on the creation row or not.
  virtual int ChoisirComposantes(const TRect& ecran, std::uint32_t groupe, bool clicCreation,
                                 TEnsemblesComposantes& choix) = 0;
  // A students display made for the container; nil when the application makes none.
  virtual TFicheAffEleves* CreerAffichageEleves(IAffichageContainerEleveComposante& container) = 0;
};

class TFicheAffGroupe : public TFormAffichageZOK, public IAffichageContainerEleveComposante, public IRessourceDesignee {
 public:
  explicit TFicheAffGroupe(IContexteAffGroupe& contexte, QWidget* parent = nullptr);
  ~TFicheAffGroupe() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // The students display's container (the window's own references are not counted: Qt owns it).
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }
  std::int32_t GenreContainer() override { return 1; }
  std::uint32_t GroupeCourant() override { return Groupe; }
  std::uint8_t GenreComposante() override { return GenreChoisi; }
  std::uint32_t NumeroComposante() override { return NumeroChoisi; }
  // What the hosted students display shows: the chosen component, else the current group.
  bool RessourceDesignee(std::uint32_t& ressource, std::uint8_t& genre) override;

  // The handlers.
  void GererSelectionListeGroupesDeLaClasse();
  void GererSelectionListePartiesDeGroupes();
  void BoutonIdentifierGroupesClick();
  // A press on the components list at that list row.
  void ListePartiesDeGroupeMouseDown(int ligne);
  bool ListeSurRequeteEdition() const;
  void ListePartiesDeGroupeSurSuppression();
  // The addition from the creation row: accepted and continue-editing as the list's editor.
  void AjouterComposantes(bool& accepte, bool& continuer);
  QString ListePartiesDeGroupeSurAccederInfoFantome(int ligne) const;
  QString ListePartiesVSSurAccederHint(int colonne, int ligne) const;
  // The components list filled again for the display's selection (mode of the list's rows).
  void ActualiserListeComposantes(int mode);
  void ActualiserAffichageEleves();

  // What the lists show.
  const TInfosAffichageGroupesDeRessource& GroupesSelection() const { return Groupes; }
  const std::vector<TypeAffichageComposantesDeGroupe>& LignesComposantes() const { return Composantes; }
  const std::vector<TypeAffichageComposantesDeGroupe>& LignesPartiesVS() const { return PartiesVS; }
  const std::vector<std::uint32_t>& GroupesChoisis() const { return Choisis; }
  std::uint32_t ClasseCourante() const { return Classe; }
  TFicheAffEleves* AffichageEleves() const { return Eleves; }
  // The data row of a list row (nil for fixed rows and past the end).
  const TypeAffichageComposantesDeGroupe* LigneComposante(int ligne) const;
  const TypeAffichageComposantesDeGroupe* LignePartieVS(int ligne) const;
  // The cell texts.
  QString TexteGroupeVS(const std::string& colonne, int ligne) const;
  QString TextePartieVS(const std::string& colonne, int ligne) const;
  QString TexteComposante(const std::string& colonne, int ligne) const;
  bool GroupeVSGras(int ligne) const;
  bool PartieVSGras(int ligne) const;

  TZoKPanel *PanelPartiesDeGroupe = nullptr, *PanelMessagePartiesDeGroupe = nullptr,
            *PanelFenetrePartiesDeGroupe = nullptr, *PanelListePartiesDeGroupe = nullptr, *PanelFenetreEleve = nullptr;
  TBVSkinPanelTitre* TitreListePartiesDeGroupe = nullptr;
  TBVSkinListe* ListePartiesDeGroupe = nullptr;
  TZoKPanel *PanelAffichageGroupeEtPartiesVS = nullptr, *PanelMessageGroupeParties = nullptr,
            *PanelFenetreGroupesVS = nullptr, *PanelListeGroupesVS = nullptr, *PanelFenetrePartiesVS = nullptr,
            *PanelListePartiesVS = nullptr;
  TBVbsSkinButton* BoutonIdentifierGroupes = nullptr;
  TBVSkinPanelTitre *TitreListeGroupeVS = nullptr, *TitreListePartiesVS = nullptr;
  TBVSkinListe *ListeGroupesVS = nullptr, *ListePartiesVS = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void PreparerColonnesGroupesEtComposantes();
  void EntreeGroupesEtPartiesVS();
  void SortieGroupesEtPartiesVS();
  void SortieComposanteDeGroupe();
  void RemplirListeGroupesVS(int mode);
  void RemplirListePartiesVS(int mode);
  void AfficherFenetresVS(bool avecSelection);
  void LibererAffichageEleves();
  std::vector<TElementAffGroupe> SelectionGroupes() const;
  void PanelAffichageGroupeEtPartiesVSPreResize();
  void PanelPartiesDeGroupePreResize();
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, std::uint8_t etat, TRect& rect,
                      const QString& texte, bool gras, bool droite);
  TTaillesAffGroupe Tailles() const;

  IContexteAffGroupe& Contexte;
  TInfosAffichageGroupesDeRessource Groupes;
  std::vector<TypeAffichageComposantesDeGroupe> Composantes, PartiesVS;
  std::vector<std::uint32_t> Choisis;
  std::uint32_t Groupe = 0, Classe = 0, NumeroChoisi = 0;
  std::uint8_t GenreChoisi = 2;
  bool ClicCreation = false;
  QPointer<TFicheAffEleves> Eleves;
};

}  // namespace brevanor
