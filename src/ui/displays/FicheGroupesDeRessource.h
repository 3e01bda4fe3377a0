#pragma once
// The groups of resources, a display window beside the teachers' or the classes' list: the groups
// of the selected resources in one list (the groups common to the whole selection in bold), the
// components of the groups chosen there in a second list (those the one selected resource names
// in bold); for teachers the students display of the chosen group is hosted below, for classes
// two chosen groups can be identified. The rules are models/FenetreGroupesDeRessource.h, the
// data models/GroupesDeRessource.h.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/displays/FormAffGrilleZoK.h"
#include "ui/displays/models/ContainerEleve.h"
#include "ui/displays/models/FenetreGroupesDeRessource.h"
#include "ui/displays/models/GroupesDeRessource.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/AffichageEleves.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TZoKCustomList;
class TZoKPanel;
struct TRect;

// What the window reads of the application.
struct IContexteGroupesDeRessource : IRessourceElementAffichage {
  virtual TNetBase* Base() = 0;
  // The genre of the display's list: 2 teachers, 3 classes (also the selection's display genre).
  virtual std::uint8_t GenreListe() = 0;
  // The period chosen in the main window's period selector.
  virtual std::uint32_t PeriodeChoisie() = 0;
  // The features: group handling, subject codes; the base opened for consultation.
  virtual bool ManipGroupes() = 0;
  virtual bool GestionCodeMatiere() = 0;
  virtual bool ModeConsultation() = 0;
  // The base manages students; the school-life switch.
  virtual bool GestionEleves() = 0;
  virtual bool VieScolaire() = 0;
  // The current class-part name format of the lists.
  virtual std::int32_t FormatNomPartie() = 0;
  // A new students display (owned by the caller), made by the application.
  virtual TFicheAffEleves* CreerAffichageEleves() = 0;
  // The work under the waiting window showing the text.
  virtual void ExecuterAvecPatience(const std::string& texte, const std::function<void()>& travail) = 0;
};

class TFicheGroupesDeRessource : public TFormAffichageZOK,
                                 public IAffichageContainerEleveComposante,
                                 public IRessourceDesignee {
 public:
  explicit TFicheGroupesDeRessource(IContexteGroupesDeRessource& contexte, QWidget* parent = nullptr);
  ~TFicheGroupesDeRessource() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // The handlers.
  void GererSelectionListeGroupes();
  void ListeComposantesSurSelection();
  void BoutonIdentifierGroupesClick();
  QString ListeGroupesSurAccederHint(int colonne, int ligne) const;
  QString ListeComposantesSurAccederHint(int colonne, int ligne) const;
  void PanelGroupesEtComposantesPreResize();

  // The students display asks these (no reference counting: the window outlives it).
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }
  std::int32_t GenreContainer() override { return 1; }
  std::uint32_t GroupeCourant() override { return Choix.GroupeCourant; }
  std::uint8_t GenreComposante() override { return Choix.GenreComposante; }
  std::uint32_t NumeroComposante() override { return Choix.NumeroComposante; }
  // The resource the hosted students display shows: the current group.
  bool RessourceDesignee(std::uint32_t& ressource, std::uint8_t& genre) override;

  const TInfosAffichageGroupesDeRessource& Modele() const { return *Infos; }
  const TChoixGroupesDeRessource& Choisis() const { return Choix; }
  TFicheAffEleves* AffichageEleves() const { return FicheEleves; }
  // The rank (from 1) of a list's row; the list's row of a rank.
  static std::uint32_t RangDeLigne(const TBVSkinListe* liste, int ligne);
  static int LigneDeRang(const TBVSkinListe* liste, std::uint32_t rang);

  TZoKPanel *PanelGroupesEtComposantes = nullptr, *PanelMessage = nullptr, *PanelGroupes = nullptr,
            *PanelListeGroupes = nullptr, *PanelComposantes = nullptr, *PanelListeComposantes = nullptr,
            *PanelEleves = nullptr;
  TBVSkinPanelTitre *TitreGroupes = nullptr, *TitreComposantes = nullptr;
  TBVSkinListe *ListeGroupes = nullptr, *ListeComposantes = nullptr;
  TBVbsSkinButton* BoutonIdentifierGroupes = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void EntreeGroupesEtComposantes();
  void SortieGroupesEtComposantes();
  void ConstruireColonnes();
  void ActualiserGroupes();
  void ActualiserComposantes();
  void GererPanelEleves();
  void LibererAffichageEleves();
  void AjusterColonnesGroupes();
  void AjusterColonnesComposantes();
  void DisposerTitreEtListe(TZoKPanel* panneau, TBVSkinPanelTitre* titre, TZoKPanel* panneauListe);
  std::vector<std::uint32_t> Rangs(const TBVSkinListe* liste) const;
  void PeindreTitre(TZoKCustomList* liste, int colonne, TListZoKDrawState etat, TRect& rect, bool groupes);
  void PeindreGroupe(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect);
  void PeindreComposante(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect);

  IContexteGroupesDeRessource& Contexte;
  std::unique_ptr<TInfosAffichageGroupesDeRessource> Infos;
  TChoixGroupesDeRessource Choix;
  QPointer<TFicheAffEleves> FicheEleves;
  std::size_t NombreSelectionnes = 0;
};

}  // namespace brevanor
