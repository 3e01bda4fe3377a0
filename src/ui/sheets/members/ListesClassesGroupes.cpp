#include "ui/sheets/members/ListesClassesGroupes.h"

#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/sheets/members/FicheChoixFamille.h"

namespace brevanor {

namespace {

constexpr std::uint8_t lcmGenreClasses = 3;

std::vector<TColonneFicheListe> lcmColonnes(const std::vector<TColonneListeMembre>& colonnes) {
  std::vector<TColonneFicheListe> r;
  for (const TColonneListeMembre& c : colonnes) r.push_back({c.Numero, c.Largeur, TexteTitreColonne(c)});
  return r;
}

TConditionsColonnesClasses lcmConditions(TNetBase* base) {
  const TServicesListesMembres& s = ServicesListesMembres();
  return s.Conditions ? s.Conditions(base) : ConditionsColonnesDeBase(base);
}

IFenetreAffParties& lcmParties() {
  static IFenetreAffParties aucune;
  IFenetreAffParties* f = ServicesListesMembres().FenetreParties;
  return f != nullptr ? *f : aucune;
}

bool lcmLigneClasse(std::uint32_t element) {
  return element != 0 && !EstElementNiveau(element) && PartieDElement(element) == 0;
}

// The family column's cell: the dialog over the selected classes, then the entry goes on or the
// list is filled and sorted again.
void lcmEditerFamille(TFicheClassesMembre& f, TZoKCustomList* liste, int colonne, int ligne, bool& continuer,
                      TypeToucheDeValidation& touche) {
  continuer = false;
  if (liste == nullptr) return;
  TEditionFamille e;
  e.Base = f.Contenu().Genre.GetBase();
  e.GenreAffichage = lcmGenreClasses;
  e.LigneCreation = EstLigneCreation(*liste, ligne);
  e.DerniereLigne = ligne == liste->RowCount() - 1;
  TypeTableauIndices selection;
  selection.Initialiser();
  f.LireSelection(selection);
  for (std::uint32_t i = 0; i < selection.Nombre(); ++i) {
    const std::uint32_t element = selection.Elements()[i];
    if (!lcmLigneClasse(element)) continue;
    const std::uint32_t classe = ClasseDElement(element);
    if (std::find(e.Ressources.begin(), e.Ressources.end(), classe) == e.Ressources.end()) e.Ressources.push_back(classe);
  }
  if (const std::uint32_t element = f.ElementDeLigne(ligne); lcmLigneClasse(element)) e.RessourceLigne = ClasseDElement(element);
  if (e.Ressources.size() == 1) e.LibelleUnique = TAccesClasses::GetNom(e.Base, e.Ressources.front());
  continuer = EditerFamilleRessource(e, liste, colonne, ligne, touche);
  if (!continuer) f.Actualiser(0);
  f.Liste()->Invalidate();
}

}  // namespace

TServicesListesMembres& ServicesListesMembres() {
  static TServicesListesMembres services;
  return services;
}

TConditionsColonnesClasses ConditionsColonnesDeBase(TNetBase* base) {
  TConditionsColonnesClasses c;
  const TReglagesColonnes r = ReglagesColonnesDeBase(base, false);
  c.PasDUneHeure = r.PasDUneHeure;
  c.PlusieursEtablissements = r.PlusieursEtablissements;
  if (auto* zok = dynamic_cast<TNetBaseZoK*>(base)) c.GestionEleves = LireChamp<ChampGestionEleves>(zok->Infos());
  return c;
}

void InstallerMembreClasses(TFicheClassesMembre& f) {
  TNetBase* base = f.Contenu().Genre.GetBase();
  const TConditionsColonnesClasses conditions = lcmConditions(base);
  f.Forme.ColonnesDessin = lcmColonnes(ColonnesListeClasses(conditions));
  f.EditeurFamille = [&f](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
    lcmEditerFamille(f, l, c, r, continuer, touche);
  };
  TBVSkinListe& liste = *f.Liste();
  liste.SetZoKOptions(liste.ZoKOptions() | AvecModification | AvecDeplacement);
  // A base with one step per hour never shows the half-hour gaps, nor sorts on them.
  if (conditions.PasDUneHeure)
    f.Forme.AvantCatalogue = [&f] {
      if (ICatalogueColonnes* c = CatalogueColonnesListes()) EffacerColonneDemiHeure(*c, f.Forme.Groupe());
      f.Forme.CritereTri = CritereTriClasses(f.Forme.CritereTri, true);
    };
  // One class at a time onto the class parts window.
  auto deplacee = std::make_shared<int>(-1);
  liste.SurRequeteDeplacement = [&f, deplacee](QWidget*, TListCoord cellule) {
    const bool autorise = DeplacementClasseAutorise(f.Liste()->NombreLignesSelectionnees(), *deplacee == cellule.Y,
                                                    f.Forme.Consultation(), lcmLigneClasse(f.ElementDeLigne(cellule.Y)));
    if (autorise) *deplacee = cellule.Y;
    return autorise;
  };
  liste.SurDeplacement = [&f, deplacee](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    const int ligne = *deplacee;
    *deplacee = -1;
    IFenetreAffParties& parties = lcmParties();
    const std::uint32_t element = f.ElementDeLigne(ligne);
    if (!parties.DeplacementsActifs() || !lcmLigneClasse(element)) return;
    const QPoint ecran = f.Liste()->ListeInterne()->mapToGlobal(QPoint(x, y));
    if (!parties.DeposerClasse(ClasseDElement(element), ecran)) return;
    ActualiserAffichages(true, true, 1);
    parties.SuiteSelection();
  };
}

void InstallerMembreGroupes(TFicheGroupesMembre& f) {
  f.Forme.ColonnesDessin = lcmColonnes(ColonnesListeGroupes(lcmConditions(f.Contenu().Genre.GetBase())));
  TBVSkinListe& liste = *f.Liste();
  liste.SetAvecBoutonDeploiement(true);
  const auto legender = [&f] {
    const bool deployee = f.ContexteGroupes().ListeGroupesDeployee;
    const bool titreLong = f.Forme.PanneauTitre->Caption() == f.TitreSelection && !f.TitreSelection.isEmpty();
    f.Liste()->SetEstDeployee(deployee);
    f.Liste()->SetAideBoutonDeploiement(QString::fromStdString(TraduireOuCle(AideBoutonComposantes(deployee))));
    f.Titre = QString::fromStdString(TraduireOuCle(TitreListeGroupes(false, deployee)));
    f.TitreSelection = QString::fromStdString(TraduireOuCle(TitreListeGroupes(true, deployee)));
    if (!f.Forme.PanneauTitre->Caption().isEmpty()) f.Forme.PanneauTitre->SetCaption(titreLong ? f.TitreSelection : f.Titre);
  };
  legender();
  liste.OnBoutonDeploiementClick = [&f, legender](QWidget*) {
    f.Deployer(!f.ContexteGroupes().ListeGroupesDeployee);
    legender();
    f.Forme.Compter();
    if (f.Composition() != nullptr) ActualiserAffichages(true, true, 0);
  };
}

}  // namespace brevanor
