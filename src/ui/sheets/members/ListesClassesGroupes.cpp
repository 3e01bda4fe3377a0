#include "ui/sheets/members/ListesClassesGroupes.h"

#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/ReglagesBase.h"
#include "app/application/ApplicationClientServeur.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/ActionsGroupes.h"
#include "ui/resources/ModuleListes.h"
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
  const TServicesListesClassesGroupes& s = ServicesListesClassesGroupes();
  return s.Conditions ? s.Conditions(base) : ConditionsColonnesDeBase(base);
}

IFenetreAffParties& lcmParties() {
  static IFenetreAffParties aucune;
  IFenetreAffParties* f = ServicesListesClassesGroupes().FenetreParties;
  return f != nullptr ? *f : aucune;
}

TModuleListesApplication* lcmModule() {
  auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  return application != nullptr ? dynamic_cast<TModuleListesApplication*>(application->ModuleListes()) : nullptr;
}

// The shared list modifications and the sorts the group list's edits run on: the program's, or
// the list module's of the running program.
TContexteModificationsListes* lcmModifications() {
  if (const auto& source = ServicesListesClassesGroupes().Modifications) return source();
  TModuleListesApplication* module = lcmModule();
  return module != nullptr ? &module->ContexteModifications() : nullptr;
}

TTrisListes* lcmTris() {
  if (const auto& source = ServicesListesClassesGroupes().Tris) return source();
  TModuleListesApplication* module = lcmModule();
  return module != nullptr ? &module->Contexte().Tris : nullptr;
}

// The class commands: the program's, or the list module's of the running program.
TContexteCommandesClasses* lcmCommandes() {
  if (const auto& source = ServicesListesClassesGroupes().Commandes) return source();
  TModuleListesApplication* module = lcmModule();
  return module != nullptr ? &module->CommandesClasses() : nullptr;
}

// The creation row's entry order: the name first, then the fifth column added.
void lcmOrdreCreation(TBVSkinListe& liste, const std::vector<TColonneFicheListe>& colonnes) {
  const auto placer = [&liste](std::int32_t numero, int position) {
    if (numero < 0 || numero >= static_cast<std::int32_t>(std::size(ColonnesClasses))) return;
    if (const int n = liste.NumeroColonne(ColonnesClasses[numero]); n >= 1) liste.SetOrdreColonne(n, position);
  };
  placer(ColClasseNom, 1);
  if (colonnes.size() >= 5) placer(colonnes[4].Numero, 2);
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

// The titles and the deploy button's state and hint of a list whose parts (components) are
// shown or not; the long title stays long.
template <class TFiche>
void lcmLegenderDeploiement(TFiche& f, bool deployee, const char* (*titre)(bool, bool)) {
  const bool titreLong = !f.TitreSelection.isEmpty() && f.Forme.PanneauTitre->Caption() == f.TitreSelection;
  f.Liste()->SetEstDeployee(deployee);
  f.Liste()->SetAideBoutonDeploiement(QString::fromStdString(TraduireOuCle(AideBoutonComposantes(deployee))));
  f.Titre = QString::fromStdString(TraduireOuCle(titre(false, deployee)));
  f.TitreSelection = QString::fromStdString(TraduireOuCle(titre(true, deployee)));
  if (!f.Forme.PanneauTitre->Caption().isEmpty()) f.Forme.PanneauTitre->SetCaption(titreLong ? f.TitreSelection : f.Titre);
}

// The selection's follow-up: rows can be deleted only while some are selected (and, for the
// groups, while the first one is a group).
void lcmSuppressionSelonSelection(TBVSkinListe& liste, bool lectureSeule, bool permise) {
  const TZoKOptions o = liste.ZoKOptions();
  const bool avec = permise && !lectureSeule && liste.NombreLignesSelectionnees() > 0;
  liste.SetZoKOptions(avec ? (o | AvecSuppression) : static_cast<TZoKOptions>(o & ~AvecSuppression));
}

// A name's hint is shown when it is wider than its column, the marker before a part's or a
// component's name counted as six blanks.
void lcmSupplementNom(TBVSkinListe& liste, bool partie, const std::string& nom, const char* colonneNom, int& supplement) {
  if (partie && nom == colonneNom) supplement = liste.ListeInterne()->fontMetrics().horizontalAdvance(QStringLiteral("      "));
}

// The column sets' view of the class list being worked on: the program's catalogue, that form's
// work group, the conditions of its base; applying the columns is that form's.
class TContexteColonnesMembres : public IContexteColonnesListes {
 public:
  TFicheClassesMembre* Fiche = nullptr;
  ICatalogueColonnes& Catalogue() override {
    ICatalogueColonnes* c = CatalogueColonnesListes();
    return c != nullptr ? *c : Vide;
  }
  // Another list form whose statistics columns are being marked (the teacher lists); nil: none.
  TFormeFicheListe* Autre = nullptr;
  std::uint8_t ModeAffichageListes() override {
    return Fiche != nullptr ? Fiche->Forme.Groupe() : Autre != nullptr ? Autre->Groupe() : 0;
  }
  std::uint32_t GestionAHE() override { return 0; }
  bool GestionNiveauClasse() override { return Conditions().GestionNiveauClasse; }
  bool GestionProfPrincipal() override { return Conditions().GestionProfPrincipal; }
  bool PrevisionServices() override { return Conditions().PrevisionServices; }
  bool PlusieursEtablissements() override { return Conditions().PlusieursEtablissements; }
  bool GestionEleves() override { return Conditions().GestionEleves; }
  bool VieScolaire() override { return Conditions().VieScolaire; }
  std::int32_t ModeBase() override { return 0; }
  std::int32_t DrapeauEmail() override { return 0; }
  bool OptionDebug() override { return false; }
  bool EstAffichageCourant(std::string_view, std::string_view, std::string_view) override { return false; }
  void ReactiverAffichageCourant() override {}
  void AppliquerColonnesListeCourante() override {
    if (Fiche != nullptr) Fiche->Forme.AppliquerCatalogueColonnes();
    if (Autre != nullptr) Autre->AppliquerCatalogueColonnes();
  }
  void RedisposerAffichage() override {
    if (Fiche != nullptr) Fiche->Forme.Disposer();
  }

 private:
  TConditionsColonnesClasses Conditions() { return lcmConditions(Fiche != nullptr ? Fiche->Contenu().Genre.GetBase() : nullptr); }
  TCatalogueColonnesMemoire Vide;
};

// The statistics mode of the class genre, for the program's life.
struct TStatistiquesClasses {
  TContexteColonnesMembres Contexte;
  TColonnesListes Colonnes{Contexte};
};
TStatistiquesClasses& lcmStatistiques() {
  static TStatistiquesClasses s;
  return s;
}

// The class columns allowed for the statistics mode, in the catalogue rows of the form's work
// group (then the form's own columns applied when asked).
void lcmMarquerColonnesClasses(TFicheClassesMembre& f, const std::function<void()>& travail) {
  TStatistiquesClasses& s = lcmStatistiques();
  s.Contexte.Fiche = &f;
  s.Colonnes.SetGenreTravail(GenreListeClasses);
  travail();
  s.Contexte.Fiche = nullptr;
}

void lcmMettreAJourBoutonStatistiques(TFicheClassesMembre& f) {
  const bool statistiques = lcmStatistiques().Colonnes.ModeStatistiques(GenreListeClasses);
  f.Liste()->SetEstStatistique(statistiques);
  f.Liste()->SetAideBoutonStat(QString::fromStdString(TraduireOuCle(AideBoutonStatistiques(statistiques))));
}

}  // namespace

bool ModeStatistiquesListes(std::uint8_t genre) { return lcmStatistiques().Colonnes.ModeStatistiques(genre); }

void MarquerStatistiquesListe(TFormeFicheListe& forme, std::uint8_t genre, const std::function<void(TColonnesListes&)>& travail) {
  TStatistiquesClasses& s = lcmStatistiques();
  s.Contexte.Autre = &forme;
  s.Colonnes.SetGenreTravail(genre);
  travail(s.Colonnes);
  s.Contexte.Autre = nullptr;
  s.Colonnes.SetGenreTravail(GenreListeClasses);
}

TServicesListesClassesGroupes& ServicesListesClassesGroupes() {
  static TServicesListesClassesGroupes services;
  return services;
}

TConditionsColonnesClasses ConditionsColonnesDeBase(TNetBase* base) {
  TConditionsColonnesClasses c;
  const TReglagesColonnes r = ReglagesColonnesDeBase(base, false);
  c.PasDUneHeure = r.PasDUneHeure;
  c.PlusieursEtablissements = r.PlusieursEtablissements;
  if (auto* zok = dynamic_cast<TNetBaseZoK*>(base)) {
    c.GestionEleves = LireChamp<ChampGestionEleves>(zok->Infos());
    c.DemiPension = DemiPensionActive(zok->Infos().DemiPension);
  }
  return c;
}

void InstallerMembreClasses(TFicheClassesMembre& f) {
  TNetBase* base = f.Contenu().Genre.GetBase();
  const TConditionsColonnesClasses conditions = lcmConditions(base);
  f.Forme.ColonnesDessin = lcmColonnes(ColonnesListeClasses(conditions));
  // The cells edited through the class commands, with the creation row when a class can be
  // added (before the columns are registered).
  if (TContexteCommandesClasses* commandes = lcmCommandes()) f.ActiverEdition(*commandes);
  f.Liste()->ListeInterne()->LibelleCreationCourt = QString::fromStdString(TraduireOuCle("FicListeClasseNouveauCourt"));
  f.Liste()->ListeInterne()->LibelleCreationLong = QString::fromStdString(TraduireOuCle("FicListeClasseNouveauLong"));
  f.Forme.ApresCatalogue = [&f] { lcmOrdreCreation(*f.Liste(), f.Forme.ColonnesDessin); };
  f.EditeurFamille = [&f](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
    lcmEditerFamille(f, l, c, r, continuer, touche);
  };
  TBVSkinListe& liste = *f.Liste();
  liste.SetZoKOptions(liste.ZoKOptions() | AvecModification | AvecDeplacement);
  // Before the catalogue applies: the half-board column by the base and the statistics mode; a
  // base with one step per hour never shows the half-hour gaps, nor sorts on them.
  f.Forme.AvantCatalogue = [&f, conditions] {
    ICatalogueColonnes* c = CatalogueColonnesListes();
    const TServicesListesClassesGroupes& s = ServicesListesClassesGroupes();
    const std::optional<bool> dp =
        DemiPensionAutorisee(s.AffichageServicesAnnuel && s.AffichageServicesAnnuel(), f.Forme.Groupe(), conditions.DemiPension,
                             lcmStatistiques().Colonnes.ModeStatistiques(GenreListeClasses));
    if (c != nullptr && dp) AutoriserColonneDemiPension(*c, f.Forme.Groupe(), *dp);
    if (!conditions.PasDUneHeure) return;
    if (c != nullptr) EffacerColonneDemiHeure(*c, f.Forme.Groupe());
    f.Forme.CritereTri = CritereTriClasses(f.Forme.CritereTri, true);
  };
  // A refresh rebuilds the computed head counts first.
  f.Forme.AvantActualisation = [&f] { RecalculerEffectifs(f.Contenu().Genre.GetBase()); };
  // The statistics button: the statistics or the characteristics columns, under the waiting
  // window; the allowed columns marked for the current mode at creation.
  lcmMarquerColonnesClasses(f, [] { lcmStatistiques().Colonnes.AppliquerColonnesListes(false); });
  liste.SetAvecBoutonStat(true);
  lcmMettreAJourBoutonStatistiques(f);
  liste.OnBoutonStatClick = [&f](QWidget*) {
    ExecuterAvecPatience2(QString::fromStdString(TraduireOuCle("EcranPriCalculEnCours")), [&f] {
      lcmMarquerColonnesClasses(f, [] { lcmStatistiques().Colonnes.BasculerStatistiquesListe(); });
    });
    lcmMettreAJourBoutonStatistiques(f);
  };
  // The deploy button: the classes' parts shown or not.
  liste.SetAvecBoutonDeploiement(true);
  lcmLegenderDeploiement(f, f.Contenu().Genre.Servir().AfficherPartiesDeClasse(), &TitreListeClasses);
  f.LegenderBoutonComposantes = [&f] {
    lcmLegenderDeploiement(f, f.Contenu().Genre.Servir().AfficherPartiesDeClasse(), &TitreListeClasses);
  };
  liste.OnBoutonDeploiementClick = [&f](QWidget*) {
    IServicesListeClasses& s = f.Contenu().Genre.Servir();
    s.DefinirAfficherPartiesDeClasse(!s.AfficherPartiesDeClasse());
    f.Actualiser(0);
    lcmLegenderDeploiement(f, s.AfficherPartiesDeClasse(), &TitreListeClasses);
    if (f.Composition() != nullptr) ActualiserAffichages(true, true, 0);
  };
  liste.SurSelection = [&f, suite = liste.SurSelection](QWidget* emetteur) {
    if (suite) suite(emetteur);
    lcmSuppressionSelonSelection(*f.Liste(), f.Forme.LectureSeule, true);
  };
  // Hints: the half-board column's always; a part's name counts its marker.
  liste.SurAutoriserHint = [](QWidget*, int, const std::string& nom) { return nom == ColonnesClasses[ColClasseDP]; };
  liste.SurAccederHint = [&f, suite = liste.SurAccederHint](QWidget* emetteur, int colonne, int ligne, std::string& nom,
                                                           int& supplement) {
    const QString texte = suite ? suite(emetteur, colonne, ligne, nom, supplement) : QString();
    const std::uint32_t element = f.ElementDeLigne(ligne + f.Liste()->FixedRows() - 1);
    lcmSupplementNom(*f.Liste(), element != 0 && !EstElementNiveau(element) && PartieDElement(element) != 0, nom,
                     ColonnesClasses[ColClasseNom], supplement);
    return texte;
  };
  // The drag ghost: the name of one selected row, a common text for several.
  liste.SurAccederInfoFantome = [&f](QWidget*, int, int) {
    const int n = f.Liste()->NombreLignesSelectionnees();
    if (n == 0) return QString();
    if (n > 1) return QString::fromStdString(TraduireOuCle("FicPreparationListeClasseSelection"));
    const std::uint32_t position = PositionSelectionnee(*f.Liste()->ListeInterne(), 1);
    return QString::fromStdString(ValeurColonneALaPosition(f.Contenu(), position, ColClasseNom).Texte);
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
  f.Forme.AvantActualisation = [&f] { RecalculerEffectifs(f.Contenu().Genre.GetBase()); };
  TBVSkinListe& liste = *f.Liste();
  liste.ListeInterne()->LibelleCreationCourt = QString::fromStdString(TraduireOuCle("FicListeGroupeNouveauCourt"));
  liste.ListeInterne()->LibelleCreationLong = QString::fromStdString(TraduireOuCle("FicListeGroupeNouveauLong"));
  // The creation row and the cell edits over the shared modifications (a name typed there makes
  // a group through the group creation order); the shape keeps its guarded deletion, which
  // deletes the marked groups.
  if (TContexteModificationsListes* modifications = lcmModifications()) {
    const auto suppressionForme = liste.SurSuppression;
    auto edition = std::make_shared<TEditionListeGroupes>(f, *modifications, lcmTris());
    liste.SurSuppression = suppressionForme;
    f.Edition = [&f, edition](std::int32_t colonne) { return EditeurColonneGroupe(f, edition->Actions, colonne); };
    f.Forme.SupprimerSelection = [&f, edition] {
      (void)SupprimerGroupesSelectionnes(edition->Actions);
      f.Actualiser(0);
    };
  }
  liste.SetAvecBoutonDeploiement(true);
  lcmLegenderDeploiement(f, f.ContexteGroupes().ListeGroupesDeployee, &TitreListeGroupes);
  liste.OnBoutonDeploiementClick = [&f](QWidget*) {
    f.Deployer(!f.ContexteGroupes().ListeGroupesDeployee);
    lcmLegenderDeploiement(f, f.ContexteGroupes().ListeGroupesDeployee, &TitreListeGroupes);
    f.Forme.Compter();
    if (f.Composition() != nullptr) ActualiserAffichages(true, true, 0);
  };
  liste.SurSelection = [&f, suite = liste.SurSelection](QWidget* emetteur) {
    if (suite) suite(emetteur);
    const std::uint32_t premier = f.Liste()->NombreLignesSelectionnees() > 0
                                      ? f.ElementDeLigne(LigneGrilleSelectionnee(*f.Liste()->ListeInterne(), 1))
                                      : 0;
    lcmSuppressionSelonSelection(*f.Liste(), f.Forme.LectureSeule, premier != 0 && RelationDElement(premier) == 0);
  };
  liste.SurAccederHint = [&f, suite = liste.SurAccederHint](QWidget* emetteur, int colonne, int ligne, std::string& nom,
                                                           int& supplement) {
    const QString texte = suite ? suite(emetteur, colonne, ligne, nom, supplement) : QString();
    const std::uint32_t element = f.ElementDeLigne(ligne + f.Liste()->FixedRows() - 1);
    lcmSupplementNom(*f.Liste(), element != 0 && RelationDElement(element) != 0, nom, ColonnesGroupes[ColGroupeNom], supplement);
    return texte;
  };
}

}  // namespace brevanor
