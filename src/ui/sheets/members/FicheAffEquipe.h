#pragma once
// The teaching-team display of the classes tab: for the class or class part selected in the
// class list, its teaching team (main-teacher tick, civility, name, hours) under the names of
// the class's main teachers; a click on the tick column names or removes a main teacher. The
// team is models/EquipePedagogique.h.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/displays/FormAffGrilleZoK.h"
#include "ui/kit/displays/Composition.h"
#include "ui/sheets/members/models/EquipePedagogique.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TRetaillageAutoColonnesListe;
class TZoKCustomList;
class TZoKPanel;

// What the display reads of the application.
struct IContexteAffEquipe : IRessourceElementAffichage {
  virtual TNetBase* Base() = 0;
  // The current display's genre (the class list's: 3).
  virtual std::uint8_t GenreAffichage() = 0;
  // The class list shows the class parts under their classes.
  virtual bool AfficherParties() = 0;
  // The feature settings "GestionProfPrincipal" and "GestionCivilite"; the consultation mode.
  virtual bool GestionProfPrincipal() = 0;
  virtual bool GestionCivilite() = 0;
  virtual bool ModeConsultation() = 0;
  // The resource's label for the title.
  virtual std::string LibelleRessource(std::uint8_t genre, std::uint32_t numero) = 0;
  // The class list's logic of main teachers (councils).
  virtual IProfPrincipalEquipe& LogiqueProfPrincipal() = 0;
  // The current display is of the tab "CLA" of "ZOK" or "ZOKANNUEL"; the class list refreshed
  // with its selection kept and notified.
  virtual bool OngletClassesCourant() = 0;
  virtual void ActualiserListeClasses() = 0;
  // The displays refreshed (the current one through its Actualiser).
  virtual void ActualiserAffichages() = 0;
  // A message with OK.
  virtual void Informer(const std::string& texte) = 0;
};

class TFicheAffEquipe : public TFormAffichageZOK {
 public:
  explicit TFicheAffEquipe(IContexteAffEquipe& contexte, QWidget* parent = nullptr);
  ~TFicheAffEquipe() override;

  void Entrer() override { Actualiser(0); }
  void Sortir() override {}
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // The click on the tick cell of a list row.
  void CliquerColonnePP(int ligne);
  void ActualiserPanelProfPrincipal();
  // The builder of the last refresh (nil before the first or with nothing selected).
  const TInfosAffichageListeEquipePedagogique* Equipe() const { return Infos.get(); }
  // The line (from 1) of a list row; 0 for the title row.
  int LigneDeRangee(int rangee) const;

  TZoKPanel *PanelEquipePedagogique = nullptr, *PanelMessageEquipe = nullptr, *PanelFenetreEquipe = nullptr,
            *PanelListeEquipe = nullptr, *PanelProfPrincipal = nullptr;
  TBVLabel *LabelMessage = nullptr, *LabelTitreProfesseurPrincipal = nullptr, *LabelProfesseurPrincipal = nullptr,
           *LabelProfesseurPrincipal2 = nullptr;
  TBVSkinPanelTitre* TitreListeEquipe = nullptr;
  TBVSkinListe* ListeEquipePedagos = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void DefinirColonnes();
  void InitialiserListeEquipe(int mode);
  void AfficherProfPrincipal(bool second);
  void PanelEquipePedagogiquePreResize();
  void PanelFenetreEquipePreResize();
  void PanelListeEquipePreResize();
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, std::uint8_t etat, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect);
  std::string TitreHeures() const;

  IContexteAffEquipe& Contexte;
  std::unique_ptr<TInfosAffichageListeEquipePedagogique> Infos;
  std::unique_ptr<TRetaillageAutoColonnesListe> Retaillage;
};

// The display's class with the displays ("TFicheAffEquipe") over the context; and its removal.
void EnregistrerFicheAffEquipe(IContexteAffEquipe& contexte);
void RetirerFicheAffEquipe();

}  // namespace brevanor
