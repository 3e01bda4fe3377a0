// The field changes of the selected courses, on courses made through the timetable access and
// changed through the facade's orders; the questions answered by the message recorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Sites.h"
#include "model/establishment/LibellesCours.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/OutilsFichesCours.h"
#include "ui/resources/courses/ModificationsCours.h"
#include "ui/resources/courses/models/ColonnesCours.h"

namespace brevanor::test {

namespace {



std::string TraduitModification(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// The choosers: the rows offered, the row the test picks (by its first text), the records of
// the other choosers.
class TAffichagesModifications : public TFauxAffichagesFiches {
 public:
  std::vector<TChoixSelectionCours> Offerts;
  std::string Choisi;  // the first-column text of the row to choose; empty: cancelled
  std::int32_t ChoisirDansSelection(const TChoixSelectionCours& choix) override {
    Offerts.push_back(choix);
    for (std::size_t i = 0; i < choix.Lignes.size(); ++i)
      if (!Choisi.empty() && choix.Lignes[i][0] == Choisi) return static_cast<std::int32_t>(i + 1);
    return 0;
  }
  std::uint32_t Ponderation = 0;
  bool ChoisirPonderation(std::uint32_t& ponderation) override {
    ponderation = Ponderation;
    return Ponderation != 0;
  }
  std::map<std::uint32_t, std::vector<std::uint32_t>> Refuses;  // by course
  std::vector<std::uint32_t> SitesRefusesCours(std::uint32_t cours, const std::vector<std::uint32_t>&,
                                               std::uint8_t) override {
    return Refuses[cours];
  }
  std::uint32_t Modalite = 0;
  bool ChoisirModalite(std::uint32_t& modalite) override {
    modalite = Modalite;
    return Modalite != 0;
  }
  bool SansJauge = false;
  bool GrilleZoomSansJauge() override { return SansJauge; }
  std::int32_t Modifications = 0;
  void SignalerModification() override { ++Modifications; }
  bool FicheCoEnseignement = false;
  void AfficherFicheCoEnseignement() override { FicheCoEnseignement = true; }
  std::vector<std::string> Tris;
  void RecalculerTriCours(std::uint32_t cours, const std::vector<std::uint8_t>& colonnes) override {
    Tris.push_back(std::to_string(cours) + " " + ColonnesCours[colonnes.back()].Identifiant);
  }
};

class ModificationsCoursEssai : public FichesCoursEssai {
 protected:
  void SetUp() override {
    FichesCoursEssai::SetUp();
    fiches->Affichages = &choix;
    fiches->Facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(fiches->Facade, nullptr);
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    // A grid of two fortnight halves.
    grille.Valeur = GrilleDeBase(base);
    grille.Valeur.DomainesFrequences = {TypeDomaineHebdomadaire::AnneeEntiere(), TypeDomaineHebdomadaire::Intervalle(1, 26),
                                        TypeDomaineHebdomadaire::Intervalle(27, 52)};
    ServicesParametres(contexte, 0).Grille = &grille;
    // The whole year, tied to the courses' calendar, is the active period.
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPeriode(base, LibelleAnneeComplete, TypeDomaineHebdomadaire::AnneeEntiere(), &r, 0, &annee)) << TexteResultat(r);
    Liberer(r);
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = alternance;
    rel.NumeroPeriode = annee;
    rel.NumeroCalendrier = 0;
    ASSERT_NE(Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel), 0u);
    DomaineAffiche(contexte, 0).PeriodeCourante = annee;
    autre = AjouterNombre(GenreDisciplineEssai, 2);
    ASSERT_NE(autre, discipline);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    InstallerServicesMoteur(contexte, 0, nullptr);
    fiches->Facade = nullptr;
    FichesCoursEssai::TearDown();
  }
  // A course of a calendar the active period does not reach: it cannot be treated.
  std::uint32_t CoursAutreCalendrier() {
    TypeCours m = Modele(30, 1);
    const std::uint32_t n = CreerCours(m);
    m = Lire(n);
    m.Calendrier = 7;
    EXPECT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), n, &m));
    return n;
  }
  void Selectionner(std::initializer_list<std::uint32_t> cours) { Remplir(fiche.Cours, cours); }
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const TMessageEnregistre& m : messages.Messages) t.push_back(m.Titre + "|" + m.Texte);
    return t;
  }

  TFauxMoteur moteur;
  TGrilleFixe grille;
  TAffichagesModifications choix;
  TEnregistreurMessages messages;
  std::uint32_t annee = 0, autre = 0;
};

}  // namespace

TEST_F(ModificationsCoursEssai, LesRangeesDuChoixDesDisciplines) {
  const auto c = ChoixDisciplines(base);
  EXPECT_EQ(c.Legende, "WinCoursDisciplinesing");
  ASSERT_EQ(c.Lignes.size(), 2u);
  EXPECT_EQ(c.Lignes[0][0], TDiscipline::GetNom(base, discipline));
  EXPECT_EQ(c.Lignes[1][0], TDiscipline::GetNom(base, autre));
}


TEST_F(ModificationsCoursEssai, UnCoursNonTraitableSurTroisResteInchangeEtEstCompteSansSonCompteRendu) {
  const std::uint32_t b = CreerCours(Marque(Modele(40, 1)));
  const std::uint32_t hors = CoursAutreCalendrier();
  Selectionner({simple, b, hors});
  choix.Choisi = TDiscipline::GetNom(base, autre);
  messages.Reponses = {mrYes};
  ModifierDisciplineSelection();
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                          "|" + TraduitModification("WinAffCoursConfirmezModificationTouteLaSelection"),
                          "|" + TraduitModification("WinAffCoursDesCoursPasModifies") + " (1/3)"}));
  EXPECT_EQ(Lire(simple).Discipline, autre);
  EXPECT_EQ(Lire(b).Discipline, autre);
  EXPECT_EQ(Lire(hors).Discipline, discipline);
  EXPECT_EQ(choix.Tris, (std::vector<std::string>{std::to_string(simple) + " ColCoursAlt",
                                                  std::to_string(b) + " ColCoursAlt"}));
  // The selection holds the changed courses.
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{simple, b}));
  // Nothing left to treat: the report of the untreatable courses alone, nothing chosen.
  messages.Messages.clear();
  choix.Offerts.clear();
  Selectionner({hors});
  ModifierDisciplineSelection();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte.rfind("\r\n\r\n" + TraduitModification("WinAffCoursCoursNonTraites"), 0), 0u);
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_TRUE(choix.Offerts.empty());
}

TEST_F(ModificationsCoursEssai, LaValeurQueTousLesCoursOntDejaNeChangeRienEtNeMontreRien) {
  const std::uint32_t b = CreerCours(Marque(Modele(40, 1)));
  Selectionner({simple, b});
  choix.Choisi = TDiscipline::GetNom(base, discipline);
  ModifierDisciplineSelection();
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(std::count(affichages.Appels.begin(), affichages.Appels.end(), "occupe"), 0);
  EXPECT_EQ(Lire(simple).Discipline, discipline);
  // A cancelled choice neither.
  choix.Choisi.clear();
  ModifierDisciplineSelection();
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_FALSE(fiches->ChoixFait);
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{simple, b}));
}

TEST_F(ModificationsCoursEssai, SansConfirmationsSeuleLaModificationRestreinteEstDemandee) {
  const std::uint32_t b = CreerCours(Marque(Modele(40, 1)));
  fiches->AfficherConfirmations = false;
  Selectionner({simple, b});
  choix.Choisi = TDiscipline::GetNom(base, autre);
  // The whole year, no closed period: no question, no report, the change made.
  ModifierDisciplineSelection();
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(Lire(simple).Discipline, autre);
  EXPECT_EQ(Lire(b).Discipline, autre);

  // A first term active: the courses of the whole year lie partly outside it; the change is
  // asked all the same, and the No leaves them as they were.
  TResultatParCode* r = nullptr;
  std::uint32_t trimestre = 0;
  ASSERT_TRUE(CreerPeriode(base, "T1", TypeDomaineHebdomadaire::Intervalle(1, 20), &r, 0, &trimestre))
      << TexteResultat(r);
  Liberer(r);
  TypeRelationAlternancePeriodeCalendrier rel;
  rel.NumeroAlternance = alternance;
  rel.NumeroPeriode = trimestre;
  rel.NumeroCalendrier = 0;
  ASSERT_NE(Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel), 0u);
  DomaineAffiche(contexte, 0).PeriodeCourante = trimestre;
  DomaineAffiche(contexte, 0).Domaine = TypeDomaineHebdomadaire::Intervalle(1, 20);
  Selectionner({simple, b});
  choix.Choisi = TDiscipline::GetNom(base, discipline);
  messages.Reponses = {mrNo};
  ModifierDisciplineSelection();
  ASSERT_EQ(messages.Messages.size(), 1u);
  // The courses are fixed (not splittable): the title warns of it.
  EXPECT_EQ(messages.Messages[0].Titre, TraduitModification("WinAffCoursPeriodeActive") + " T1\r\n" +
                                            TraduitModification("WinAffCoursAttentionCoursFixes"));
  EXPECT_EQ(messages.Messages[0].Texte, TraduitModification("WinAffCoursLesCoursSontModifiésSurPeriodeActive") +
                                            "\r\n" + TraduitModification("WinAffCoursConfirmezModification"));
  EXPECT_EQ(messages.Messages[0].Boutons, MDBYes | MDBNo);
  EXPECT_EQ(Lire(simple).Discipline, autre);
  EXPECT_EQ(Lire(b).Discipline, autre);
}

TEST_F(ModificationsCoursEssai, UnCoursQueLaFacadeRefuseNEstPasCompteModifie) {
  // Co-teaching needs two teachers at least: the facade refuses it to the course without any.
  const std::uint32_t deux = CreerCours(Marque(Modele(40, 1)));
  const std::uint32_t sans = CreerCours(Marque(Modele(44, 1)));
  AjouterRelation(deux, GenreProfesseur, AjouterRessource(GenreProfesseur));
  AjouterRelation(deux, GenreProfesseur, AjouterRessource(GenreProfesseur));
  Selectionner({deux, sans});
  messages.Reponses = {mrYes};
  ModifierCoEnseignementSelection(true);
  EXPECT_EQ(Lire(deux).CoEnseignement, 1);
  EXPECT_EQ(Lire(sans).CoEnseignement, 0);
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                          "|" + TraduitModification("WinAffCoursConfirmezModificationTouteLaSelection"),
                          "|" + TraduitModification("WinAffCoursDesCoursPasModifies") + " (1/2)"}));
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{deux});
  EXPECT_FALSE(choix.FicheCoEnseignement);

  // No course that can take co-teaching: the explanatory sheet, nothing asked.
  messages.Messages.clear();
  Selectionner({sans});
  ModifierCoEnseignementSelection(true);
  EXPECT_TRUE(choix.FicheCoEnseignement);
  EXPECT_TRUE(messages.Messages.empty());
  // One course: the opposite of its own flag, whatever the value given.
  Selectionner({deux});
  ModifierCoEnseignementSelection(true);
  EXPECT_EQ(Lire(deux).CoEnseignement, 0);
  EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(ModificationsCoursEssai, LesFilsQuiOntLAlternanceDuPereLaSuivent) {
  const std::uint32_t deuxieme = AjouterNombre(GenreAlternanceEssai, 2);
  const std::uint32_t troisieme = AjouterNombre(GenreAlternanceEssai, 3);
  ASSERT_EQ(ModifierAlternanceUnCours(*fiches->Facade, fils[2], troisieme, TypeDomaineHebdomadaire::AnneeEntiere()), 0u);
  ASSERT_EQ(Lire(fils[2]).Alternance, troisieme);
  const auto c = ChoixAlternances(base);
  ASSERT_EQ(c.Lignes.size(), 2u);  // the first alternation is not offered
  Selectionner({pere});
  choix.Choisi = TAlternance::Code(base, deuxieme);
  ModifierAlternanceSelection();
  EXPECT_EQ(Lire(pere).Alternance, deuxieme);
  EXPECT_EQ(Lire(fils[0]).Alternance, deuxieme);
  EXPECT_EQ(Lire(fils[1]).Alternance, deuxieme);
  EXPECT_EQ(Lire(fils[2]).Alternance, troisieme);
  EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(ModificationsCoursEssai, LaDureeChoisieReplaceLeCoursSaufAuDelaDeSaLimite) {
  const TGrilleSemaine grille = GrilleDeBase(base);
  ASSERT_GT(grille.PasParJour, 3u);
  EXPECT_EQ(ChoixDurees(base).Lignes.size(), grille.PasParJour);
  // A course at the end of the first day cannot grow: the day ends there.
  const std::uint32_t finDeJour = CreerCours(Marque(Modele(grille.PasParJour - 2, 2)));
  Selectionner({simple, finDeJour});
  choix.Choisi = ChoixDurees(base).Lignes[2][0];  // three steps
  messages.Reponses = {mrYes};
  ModifierDureeSelection();
  EXPECT_EQ(fiches->DureeChoisie, 3u);
  EXPECT_EQ(Lire(simple).Duree, 3u);
  EXPECT_EQ(Lire(simple).Place, 20u);
  EXPECT_EQ(Lire(finDeJour).Duree, 2u);
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                          "|" + TraduitModification("WinAffCoursConfirmezModificationTouteLaSelection"),
                          "|" + TraduitModification("WinAffCoursDesCoursPasModifies") + " (1/2)"}));
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{simple});
  // The duration every course already has: nothing asked, nothing run.
  messages.Messages.clear();
  Selectionner({simple});
  ModifierDureeSelection();
  EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(ModificationsCoursEssai, LaDureeDUnFilsMetSonPereAJour) {
  // A stale unused-resource bit on the father: its children use all its resources.
  TypeCours p = Lire(pere);
  p.InfosCours |= C_BitRessourceInutilisee;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), pere, &p));
  Selectionner({fils[0]});
  choix.Choisi = ChoixDurees(base).Lignes[1][0];  // two steps
  messages.Reponses = {mrYes};
  ModifierDureeSelection();
  EXPECT_EQ(Lire(fils[0]).Duree, 2u);
  EXPECT_EQ(Lire(pere).InfosCours & C_BitRessourceInutilisee, 0);
  // The other child's change refused beyond its father's span leaves the father as it is.
  p = Lire(pere);
  p.InfosCours |= C_BitRessourceInutilisee;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), pere, &p));
  Selectionner({fils[1]});
  choix.Choisi = ChoixDurees(base).Lignes[3][0];  // four steps: more than the father's three
  ModifierDureeSelection();
  EXPECT_EQ(Lire(fils[1]).Duree, 1u);
  EXPECT_NE(Lire(pere).InfosCours & C_BitRessourceInutilisee, 0);
}

TEST_F(ModificationsCoursEssai, UnPereDontLesFilsSortiraientDeSaDureeNeDevientSimpleQuApresLaQuestion) {
  // The last child starts two steps after its father's start.
  TypeCours f = Lire(fils[2]);
  f.Place = 2;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), fils[2], &f));
  EXPECT_TRUE(RepartitionRompueParDuree(base, pere, 2, 0));
  EXPECT_FALSE(RepartitionRompueParDuree(base, pere, 3, 0));
  EXPECT_TRUE(RepartitionRompueParDuree(base, pere, 3, -1));
  EXPECT_TRUE(RepartitionRompueParDuree(base, pere, 3, 1));
  EXPECT_FALSE(RepartitionRompueParDuree(base, simple, 1, 0));

  TTableauIndices s;
  Remplir(s, {pere, simple});
  messages.Reponses = {mrNo};
  EXPECT_FALSE(ConfirmerDepersonnalisationDureeSelection(s, 2, 0));
  EXPECT_EQ(Textes(), std::vector<std::string>{"|" + TraduitModification("WinAffCoursConfirmerDepersoSurModifDureeTabCours")});
  EXPECT_EQ(TCours::GetParente(base, pere), PC_CoursPere);
  // Nothing to break: no question.
  messages.Messages.clear();
  EXPECT_TRUE(ConfirmerDepersonnalisationDureeCours(pere, 3, 0));
  EXPECT_TRUE(messages.Messages.empty());
  // The father would collide as a simple course here: on Yes the facade refuses the change,
  // the father stays whole, and the set goes on without it.
  messages.Reponses = {mrYes};
  EXPECT_FALSE(ConfirmerDepersonnalisationDureeCours(pere, 2, 0));
  EXPECT_EQ(Textes(), std::vector<std::string>{"|" + TraduitModification("WinAffCoursConfirmerDepersoSurModifDureeCours")});
  EXPECT_EQ(TCours::GetParente(base, pere), PC_CoursPere);
  messages.Messages.clear();
  messages.Reponses = {mrYes};
  EXPECT_TRUE(ConfirmerDepersonnalisationDureeSelection(s, 2, 0));
  EXPECT_EQ(Valeurs(s), std::vector<std::uint32_t>{simple});
  EXPECT_EQ(TCours::GetCoursFils(base, pere).size(), 3u);
}

TEST_F(ModificationsCoursEssai, LaFrequenceChoisieSelonQueTousLesCoursSoientPlacesOuNon) {
  TypeCours m = Marque(Modele(TCours::NonPlace(base), 1));
  m.Etat = EC_NonPlace;
  const std::uint32_t nonPlace = CreerCours(m);
  Selectionner({simple, nonPlace});
  ModifierFrequenceSelection();  // cancelled
  ASSERT_EQ(choix.Offerts.size(), 1u);
  EXPECT_EQ(choix.Offerts[0].Legende, "WinCoursPeriode");
  EXPECT_EQ(choix.Offerts[0].Lignes.size(), 4u);
  Selectionner({simple});
  ModifierFrequenceSelection();
  EXPECT_EQ(choix.Offerts[1].Lignes.size(), 5u);

  // Week A for the placed course: placed again at its place on that kind, its week choice A.
  choix.Choisi = choix.Offerts[1].Lignes[3][0];
  ModifierFrequenceSelection();
  EXPECT_EQ(Lire(simple).Periode, PS_SemaineA);
  EXPECT_EQ(Lire(simple).ChoixSemaine, 1);
  EXPECT_EQ(Lire(simple).Place, 20u);
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(choix.Modifications, 1);
  // A placed course cannot take either week of the fortnight; the course not placed can.
  Selectionner({simple, nonPlace});
  choix.Choisi = choix.Offerts[0].Lignes[1][0];
  messages.Reponses = {mrYes};
  ModifierFrequenceSelection();
  EXPECT_EQ(Lire(simple).Periode, PS_SemaineA);
  EXPECT_EQ(Lire(nonPlace).Periode, PS_SemaineQ);
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                          "|" + TraduitModification("WinAffCoursConfirmezModificationTouteLaSelection"),
                          "|" + TraduitModification("WinAffCoursDesCoursPasModifies") + " (1/2)"}));
}

TEST_F(ModificationsCoursEssai, PonderationModaliteEtLibelleSurLaSelection) {
  const std::uint32_t b = CreerCours(Marque(Modele(40, 1)));
  TypePonderationEssai p;
  p.Coefficient = 2;
  const std::uint32_t autrePonderation = Ajouter(GenrePonderationEssai, &p);
  const std::uint32_t autreModalite = AjouterNombre(GenreModaliteEssai, 2);
  const std::uint32_t professeur = AjouterRessource(GenreProfesseur);
  AjouterRelation(simple, GenreProfesseur, professeur);
  TRessourcesARafraichir* rafraichir = InitialiserRessourcesAMettreAJour(contexte, 0, nullptr);
  fiches->AfficherConfirmations = false;
  Selectionner({simple, b});
  ModifierPonderationSelection();  // the chooser closed without a choice
  EXPECT_FALSE(fiches->ChoixFait);
  EXPECT_EQ(Lire(simple).Ponderation, ponderation);
  choix.Ponderation = autrePonderation;
  ModifierPonderationSelection();
  EXPECT_EQ(Lire(simple).Ponderation, autrePonderation);
  EXPECT_EQ(Lire(b).Ponderation, autrePonderation);
  // The changed courses' resources are to be refreshed.
  EXPECT_TRUE(rafraichir->Contient(GenreProfesseur, professeur));
  LibererRessourcesAMettreAJour(contexte, 0);

  choix.Modalite = autreModalite;
  ModifierModaliteSelection();
  EXPECT_EQ(Lire(simple).Modalite, autreModalite);
  EXPECT_EQ(Lire(b).Modalite, autreModalite);
  EXPECT_TRUE(messages.Messages.empty());

  // The label: row 1 is no label.
  ASSERT_TRUE(CreerLibelleCours(base, "Soutien", nullptr));
  ASSERT_TRUE(ChercherLibelleCoursParLibelle(base, "Soutien"));
  const std::uint32_t soutien = TypeQo::ArticleCourant(TableLibelleCours(base)->Curseur());
  const auto libelles = ChoixLibelles(base);
  ASSERT_GE(libelles.Lignes.size(), 2u);
  EXPECT_EQ(libelles.Lignes[0][0], TraduitModification("FicCoursAucun"));
  choix.Choisi = "Soutien";
  ModifierLibelleSelection();
  EXPECT_EQ(Lire(simple).LibelleCours, soutien);
  EXPECT_EQ(Lire(b).LibelleCours, soutien);
  // The cell editor: nothing in read-only mode; else it tells whether the course had no label
  // (the first label record is a label like any other).
  Selectionner({simple});
  ASSERT_TRUE(TCours::Table(base)->AllerA(simple));
  choix.Choisi = TraduitModification("FicCoursAucun");
  EXPECT_FALSE(ModifierLibelleCellule(true));
  EXPECT_EQ(Lire(simple).LibelleCours, soutien);
  EXPECT_FALSE(ModifierLibelleCellule(false));
  EXPECT_EQ(Lire(simple).LibelleCours, 0u);
  ASSERT_TRUE(TCours::Table(base)->AllerA(simple));
  choix.Choisi = "Soutien";
  EXPECT_TRUE(ModifierLibelleCellule(false));
  EXPECT_EQ(Lire(simple).LibelleCours, soutien);
}

TEST_F(ModificationsCoursEssai, LInterClasseDeLaSelectionOuDesCoursMarques) {
  const std::uint32_t b = CreerCours(Marque(Modele(40, 1)));
  TypeCours m = Modele(44, 1);  // not marked
  const std::uint32_t nonMarque = CreerCours(m);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  TRessourcesARafraichir* rafraichir = InitialiserRessourcesAMettreAJour(contexte, 0, nullptr);
  Selectionner({simple});
  choix.SansJauge = true;  // the whole selection under the zoomed grid's no-gauge mode
  ModifierInterClasseSelection(true, true);
  EXPECT_TRUE(choix.Jauge.empty());
  choix.SansJauge = false;
  EXPECT_EQ(Lire(simple).AvecInterClasse, 1);
  EXPECT_EQ(Lire(b).AvecInterClasse, 0);
  EXPECT_TRUE(messages.Messages.empty());
  // The marked courses that are not children: the father, the simple courses marked.
  messages.Reponses = {mrYes};
  ModifierInterClasseSelection(true, false);
  EXPECT_EQ(Textes(), std::vector<std::string>{"|" + TraduitModification("WinAffCoursConfirmezModificationCoursExtraits")});
  EXPECT_EQ(Lire(b).AvecInterClasse, 1);
  EXPECT_EQ(Lire(pere).AvecInterClasse, 1);
  EXPECT_EQ(Lire(nonMarque).AvecInterClasse, 0);
  EXPECT_FALSE(choix.Jauge.empty());
  // Every room is to be refreshed.
  EXPECT_TRUE(rafraichir->Contient(GenreSalle, salle));
  LibererRessourcesAMettreAJour(contexte, 0);
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{pere, simple, b}));
}

TEST_F(ModificationsCoursEssai, LesSitesRefusesParLesContraintesSontMontresEnRouge) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSite(base, "Annexe", 0, &r)) << TexteResultat(r);
  Liberer(r);
  ASSERT_TRUE(CreerSite(base, "Centre", 0, &r)) << TexteResultat(r);
  Liberer(r);
  const std::uint32_t annexe = TSite::NumeroDeNom(base, "Annexe"), centre = TSite::NumeroDeNom(base, "Centre");
  choix.Refuses[simple] = {annexe};
  Selectionner({simple, pere});
  TTableauIndices s;
  Remplir(s, {simple, pere});
  CalculerSitesRefuses(s, 0);
  EXPECT_EQ(Valeurs(fiches->SitesRefuses), std::vector<std::uint32_t>{annexe});
  EXPECT_TRUE(fiches->SitesAutorises.Contient(centre));
  EXPECT_FALSE(fiches->SitesAutorises.Contient(annexe));
  const auto c = ChoixSites(base);
  ASSERT_EQ(c.Lignes.size(), 3u);
  EXPECT_EQ(c.Lignes[1][0], "Annexe");
  EXPECT_EQ(c.Rouges, (std::vector<bool>{false, true, false}));

  choix.Choisi = "Centre";
  messages.Reponses = {mrYes};
  ModifierSiteSelection();
  EXPECT_EQ(Lire(simple).Site, centre);
  EXPECT_EQ(Lire(pere).Site, centre);
  ASSERT_EQ(choix.Offerts.size(), 1u);
  EXPECT_EQ(choix.Offerts[0].Rouges, (std::vector<bool>{false, true, false}));
  // The sets serve the action only.
  EXPECT_EQ(fiches->SitesRefuses.GetNombreElements(), 0);
}

}  // namespace brevanor::test
