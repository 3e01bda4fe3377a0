// The class list's cell edits and commands on a school built by the product's orders (four
// classes of two parts, the first two in one group, two calendars, a second establishment with
// a GEP division): what each handler answers the list, what it writes in the base, what it asks
// and shows (texts through an identity dictionary), the re-sort requests, the refusals before
// any dialog on a base open for consultation, and the rollbacks of the changes made of several
// orders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/Genres.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/Etablissements.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/resources/models/CalendrierClasses.h"
#include "ui/resources/models/CommandesClasses.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {

namespace {

using Numeros = std::vector<std::uint32_t>;

std::string ccIdentite(std::string_view cle) {
  std::string t(cle);
  if (cle == "WinAffClasseSuppressionCorrespondanceSurModifEtab") t += "(%s)";
  return t;
}

// The display, the dialogs and the windows: what is asked and shown is kept, the answers come
// from the fields.
class TFauxServicesCommandesClasses : public IServicesModificationsListes,
                             public IServicesCommandesClasses,
                             public IServicesListeClasses,
                             public IServicesCalendrierClasses {
 public:
  // The display and the list
  Numeros ElementsSelectionnes(std::uint8_t g) override { return g == genreaffichage::Classes ? Selection : Numeros{}; }
  bool RessourceDeLigne(std::uint8_t, std::uint32_t e, std::uint32_t& n, std::uint8_t& g, std::uint32_t& n2,
                        std::uint8_t& g2) override {
    n = ClasseDElement(e);
    g = 2;
    n2 = PartieDElement(e) != 0 ? PartieDElement(e) : n;
    g2 = PartieDElement(e) != 0 ? 3 : 2;
    return true;
  }
  Numeros ElementsMarques() override { return Marques; }
  bool ConsultationSeule() override { return Consultation; }
  bool PeriodeAnneeEntiere() override { return AnneeEntiere; }
  bool CalendrierDansPeriode(std::uint32_t c) override { return Periode.empty() || Periode.count(c) != 0; }
  bool AfficherPartiesDeClasse() override { return true; }
  // Messages and dialogs
  bool Question(const std::string& texte, bool afficher) override {
    Questions.push_back({texte, afficher});
    return !afficher || Oui;
  }
  void Information(const std::string& texte) override { Informations.push_back(texte); }
  void Bip() override { ++Bips; }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override {
    Dialogues.push_back(choix.Legende);
    return Ligne;
  }
  std::uint32_t NombreNiveaux() override { return 2; }
  // The base has no level records: every rank is the default level.
  std::uint32_t NiveauDeRang(std::uint32_t rang) override {
    Rangs.push_back(rang);
    return 0;
  }
  bool ChoisirEtablissement(std::uint32_t preselection, const std::string& legende, std::uint32_t& choisi) override {
    Dialogues.push_back(legende);
    Preselections.push_back(preselection);
    if (Etablissement == 0) return false;
    choisi = Etablissement;
    return true;
  }
  std::string NomBaseAdministrative() override { return "SIECLE"; }
  std::int32_t ChoisirMEF(TListeSelectionMef& liste, const TChoixListe& choix) override {
    Dialogues.push_back(choix.Legende);
    for (const std::int32_t l : ClicsMEF) BasculerLigneMef(liste, l);
    return ClicsMEF.empty() ? 0 : ClicsMEF.back();
  }
  bool ChoisirJoursDemiPension(TAffichageDemiPensionPourClasse& a) override {
    Dialogues.push_back("DemiPension");
    return JoursAjoutes != 0 && a.ModifierJours(a.Classes(), JoursAjoutes, true);
  }
  std::int32_t OuvrirJoursGarantis(std::uint32_t classe) override {
    Dialogues.push_back("JoursGarantis");
    Ouvertes.push_back(classe);
    return ResultatJoursGarantis;
  }
  bool ChoisirProfPrincipal(std::uint32_t classe) override {
    Dialogues.push_back("ProfPrincipal");
    Ouvertes.push_back(classe);
    return true;
  }
  bool EstAffichageCourant(const char* g, const char* o, const char* a) override {
    return Courant == std::string(g) + "/" + o + "/" + a;
  }
  void ActualiserAffichageCourant() override { ++AffichagesCourants; }
  void ActualiserAffichages(bool liste, std::uint16_t drapeaux, bool fiche, bool) override {
    Actualisations.push_back({liste, drapeaux, fiche});
  }
  bool SupprimerCorrespondancesGEP(TNetBase* base, std::uint32_t classe) override {
    Retraits.push_back(classe);
    return RetraitPossible && IServicesCommandesClasses::SupprimerCorrespondancesGEP(base, classe);
  }
  // The calendar's questions
  bool Poser(const TQuestionAction& q) override {
    Questions.push_back({q.Texte, true});
    return Oui;
  }
  bool SelectionSemainesActive() override { return Semaines; }

  struct TQuestion {
    std::string Texte;
    bool Affichee = false;
  };
  struct TActualisation {
    bool Liste = false;
    std::uint16_t Drapeaux = 0;
    bool Fiche = false;
  };
  Numeros Selection, Marques, Preselections, Ouvertes, Retraits, Rangs;
  std::set<std::uint32_t> Periode;
  bool Consultation = false, AnneeEntiere = true, Oui = true, Semaines = false, RetraitPossible = true;
  std::int32_t Ligne = 0, ResultatJoursGarantis = 0;
  std::uint32_t Etablissement = 0;
  std::uint8_t JoursAjoutes = 0;
  std::vector<std::int32_t> ClicsMEF;
  std::string Courant;
  int Bips = 0, AffichagesCourants = 0;
  std::vector<TQuestion> Questions;
  std::vector<std::string> Informations, Dialogues;
  std::vector<TActualisation> Actualisations;
};

// The class-MEF links in memory.
class TLiensMEFCommandesClasses : public ILiensClassesMEF {
 public:
  Numeros MEFDeClasse(std::uint32_t c) override { return {Liens[c].begin(), Liens[c].end()}; }
  bool AjouterLien(std::uint32_t c, std::uint32_t m) override { return Liens[c].insert(m).second; }
  bool RetirerLien(std::uint32_t c, std::uint32_t m) override { return Liens[c].erase(m) == 1; }
  std::map<std::uint32_t, std::set<std::uint32_t>> Liens;
};

// A calendar source that lets every change through.
class TSourceCalendrierCommandesClasses : public ISourceCalendrierClasses {
 public:
  explicit TSourceCalendrierCommandesClasses(TNetBase* base) : Base(base) {}
  std::uint32_t CalendrierDeClasse(std::uint32_t c) override {
    TypeClasse a;
    return TAccesClasses::LireArticle(Base, c, a) ? a.Calendrier : 0;
  }
  std::string NomClasse(std::uint32_t c) override { return TAccesClasses::GetNom(Base, c); }
  bool Incompatible(std::uint32_t, std::uint32_t) override { return false; }
  bool PerteDisponibilites(std::uint32_t, std::uint32_t) override { return false; }
  Numeros GroupesDeClasse(std::uint32_t) override { return {}; }
  Numeros ClassesDeGroupe(std::uint32_t) override { return {}; }
  Numeros ClassesLiees(std::uint32_t) override { return {}; }
  Numeros ClassesAlignees(std::uint32_t) override { return {}; }
  TNetBase* Base;
};

class CommandesClassesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-commandes-classes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "classes.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 4, 2);
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.Classes.size(), 4u);
    ASSERT_EQ(Ecole.Parties.size(), 8u);
    ASSERT_TRUE(CreerCalendrier(Base, "Annee", 0, 1));
    ASSERT_TRUE(CreerCalendrier(Base, "Semestre", 1, 2));
    Cal1 = TCalendrier::NumeroDeRang(Base, 1);
    Cal2 = TCalendrier::NumeroDeRang(Base, 2);
    // A second establishment and a GEP division of it, the first class's.
    Principal = TEtablissement::NumeroPrincipal(Base);
    TypeEtablissement e;
    EcrireTexteCourt(&e.Nom, 255, "Lycée Voltaire");
    EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, "0750002B");
    e.RangEtablissement = 1;
    e.GenreEtablissement = TEtablissement::NumeroGenreVide(Base);
    ASSERT_TRUE(TEtablissement::CreerSurModele(Base, e));
    Second = TEtablissement::NumeroDeNumeroRNE(Base, "0750002B");
    ASSERT_NE(Second, 0u);
    ASSERT_NE(Principal, Second);
    TypeDivisionGEP div = TDivisionGEP::InitialiserArticle(Base);
    EcrireTexteCourt(&div.Nom, LargeurNomDivisionGEP, "2NDE1");
    div.Etablissement = Second;
    ASSERT_TRUE(TDivisionGEP::CreerSurModele(Base, div));
    Division = TDivisionGEP::NumeroParPartieNom(Base, "2NDE1", false);
    ASSERT_NE(Division, 0u);
    for (const std::size_t i : {0u, 1u}) LierDivision(C(i));
    for (const char* code : {"M1", "M2", "M3"}) ASSERT_TRUE(CreerMEF(Base, code, "", code, std::string("MEF ") + code, true));
    (void)TMEF::PourChaque(Base, 3, [&](std::uint32_t m) {
      Mefs.push_back(m);
      return false;
    });
    ASSERT_EQ(Mefs.size(), 3u);

    Listes = std::make_unique<TContexteListeClasses>(Base, Reglages, &Services);
    RemplirListeClasses(Listes->ContenuListeClasses, ColClasseNom, DrapeauxListeClasses | RL_Parties);
    L.Base = Base;
    L.Reglages = &Reglages;
    L.Services = &Services;
    L.Traduction = &ccIdentite;
    L.ListeClasses = Listes.get();
    Source = std::make_unique<TSourceCalendrierCommandesClasses>(Base);
    Calendrier.Listes = &L;
    Calendrier.Source = Source.get();
    Calendrier.Services = &Services;
    K.Listes = &L;
    K.Classes = Listes.get();
    K.Calendrier = &Calendrier;
    K.Services = &Services;
    K.LiensMEF = &Liens;
  }
  void TearDown() override {
    Listes.reset();
    std::filesystem::remove_all(Dossier);
  }

  void LierDivision(std::uint32_t classe) {
    TNetGenre* t = TAccesClasses::Table(Base);
    ASSERT_TRUE(ProcedureClasseParNumero(t, classe, nullptr, [&](TResultatParCode** r) {
      return ModifierDivisionGEPClasseCourante(t, Division, r);
    }));
  }
  std::uint32_t C(std::size_t i) const { return Ecole.Classes[i]; }
  std::uint32_t P(std::size_t i) const { return Ecole.Parties[i]; }
  TypeClasse Classe(std::uint32_t c) const {
    TypeClasse a;
    EXPECT_TRUE(TAccesClasses::LireArticle(Base, c, a));
    return a;
  }
  TypePartieDeClasse Partie(std::uint32_t p) const {
    TypePartieDeClasse a;
    EXPECT_TRUE(TAccesPartiesDeClasse::LireArticle(Base, p, a));
    return a;
  }
  std::string NomClasse(std::uint32_t c) const {
    const TypeClasse a = Classe(c);
    return LireTexteCourt(&a.Nom);
  }
  std::string InfosClasse(std::uint32_t c) const {
    const TypeClasse a = Classe(c);
    return LireTexteCourt(&a.Infos);
  }
  std::string NomPartie(std::uint32_t p) const {
    const TypePartieDeClasse a = Partie(p);
    return LireTexteCourt(&a.Nom);
  }
  TCelluleClasse Cellule(std::uint32_t element, std::uint32_t sortie = 0) const {
    TCelluleClasse c;
    c.Element = element;
    c.Sortie = sortie;
    return c;
  }
  TCelluleClasse CellulePartie(std::size_t i) const {
    return Cellule(ElementClasse(TAccesPartiesDeClasse::GetClasse(Base, P(i)), P(i)));
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::uint32_t Cal1 = 0, Cal2 = 0, Principal = 0, Second = 0, Division = 0;
  Numeros Mefs;
  TReglagesListes Reglages;
  TFauxServicesCommandesClasses Services;
  TLiensMEFCommandesClasses Liens;
  std::unique_ptr<TContexteListeClasses> Listes;
  std::unique_ptr<TSourceCalendrierCommandesClasses> Source;
  TContexteModificationsListes L;
  TContexteCalendrierClasses Calendrier;
  TContexteCommandesClasses K;
};

TEST(CommandesClassesSuite, SuiteDeLEditionDuNom) {
  struct Cas {
    std::uint32_t Etat, Sortie;
    std::int32_t Resultat;
    bool Suite;
  };
  const Cas cas[] = {
      {0, 0, 0, true},
      {EtatListeSansSuite, 0, 0, false},
      {0, SortieEditeurEchap, ResultatEditionSuite, false},
      {0, SortieEditeurQuitte, 0, false},
      {0, SortieEditeurQuitte, ResultatEditionSuite, true},
      {EtatListeNouvelElement, 0, 0, true},
  };
  for (const Cas& c : cas) {
    TCelluleClasse cellule;
    cellule.EtatListe = c.Etat;
    cellule.Sortie = c.Sortie;
    cellule.Resultat = c.Resultat;
    EXPECT_EQ(SuiteEditionNomClasse(cellule), c.Suite) << c.Etat << " " << c.Sortie << " " << c.Resultat;
  }
}

TEST_F(CommandesClassesEssai, NomPrisOuPartieVideGardeLAncienNom) {
  const std::string nom1 = NomClasse(C(1)), nomPartie = NomPartie(P(0));
  TReponseCelluleClasse r = ValiderNomClasse(K, Cellule(ElementClasse(C(0))), std::string("  ") + nom1);
  EXPECT_FALSE(r.Refusee);
  EXPECT_FALSE(r.Modifiee);
  EXPECT_FALSE(r.Suite);
  EXPECT_NE(NomClasse(C(0)), nom1);
  r = ValiderNomClasse(K, CellulePartie(0), "   ");
  EXPECT_FALSE(r.Modifiee);
  EXPECT_EQ(NomPartie(P(0)), nomPartie);
  EXPECT_EQ(Services.Bips, 2);
  EXPECT_EQ(Services.Informations, (std::vector<std::string>{"FicRessoNomDejaDansListe", "FicRessoNomDejaDansListe"}));
  // A new name: renamed, re-sorted when the list is sorted on the names, refreshed.
  Reglages.CritereTriClasses = ColClasseNom;
  r = ValiderNomClasse(K, Cellule(ElementClasse(C(0))), " 6Z ");
  EXPECT_TRUE(r.Modifiee);
  EXPECT_TRUE(r.Suite);
  EXPECT_EQ(NomClasse(C(0)), "6Z");
  EXPECT_EQ(Reglages.ReTriClassesAFaire, 1);
  r = ValiderNomClasse(K, CellulePartie(0), "grA");
  EXPECT_TRUE(r.Modifiee);
  EXPECT_EQ(NomPartie(P(0)), "grA");
  EXPECT_EQ(Services.Informations.size(), 2u);
}

TEST_F(CommandesClassesEssai, ClasseCreeeEnTeteExtraiteAvecLeCalendrierDeLaPeriode) {
  // The current period takes part in the second calendar only.
  Services.AnneeEntiere = false;
  Services.Periode = {Cal2};
  TCelluleClasse nouvelle;
  nouvelle.EtatListe = EtatListeNouvelElement;
  const TReponseCelluleClasse r = ValiderNomClasse(K, nouvelle, " 3eB ");
  ASSERT_TRUE(r.Modifiee);
  const std::uint32_t cree = TAccesClasses::NumeroDeNom(Base, "3eB");
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Classe(cree).Calendrier, Cal2);
  EXPECT_EQ(Classe(cree).EstExtraite, 1);
  EXPECT_EQ(ElementALaPosition(Listes->ContenuListeClasses, 1), ElementClasse(cree));
  // A name taken creates nothing: neither the class nor its calendar; nothing typed, nothing.
  const std::uint32_t avant = TAccesClasses::Nombre(Base);
  EXPECT_FALSE(ValiderNomClasse(K, nouvelle, "3eB").Modifiee);
  EXPECT_TRUE(ValiderNomClasse(K, nouvelle, "  ").Refusee);
  EXPECT_EQ(TAccesClasses::Nombre(Base), avant);
  EXPECT_EQ(Services.Informations, (std::vector<std::string>{"FicRessoNomDejaDansListe"}));
  // Several calendars in the period, or the whole year: the calendar of rank 1.
  Services.Periode = {Cal1, Cal2};
  EXPECT_EQ(CalendrierNouvelleClasse(K), Cal1);
  Services.AnneeEntiere = true;
  EXPECT_EQ(CalendrierNouvelleClasse(K), Cal1);
}

TEST_F(CommandesClassesEssai, EffectifEtInfosVontALaSaisieSuivanteQuandIlsEtaientVides) {
  TNetGenre* t = TAccesClasses::Table(Base);
  ASSERT_TRUE(ProcedureClasseParNumero(t, C(2), nullptr, [&](TResultatParCode** r) {
    return ModifierEffectifClasseCourante(t, 0, r);
  }));
  TReponseCelluleClasse r = ValiderEffectifClasse(K, Cellule(ElementClasse(C(2))), "25  ");
  EXPECT_TRUE(r.Modifiee);
  EXPECT_TRUE(r.Suite);
  EXPECT_EQ(Classe(C(2)).Effectif, 25u);
  ASSERT_FALSE(Services.Actualisations.empty());
  EXPECT_EQ(Services.Actualisations.back().Drapeaux, RL_Niveaux);
  r = ValiderEffectifClasse(K, Cellule(ElementClasse(C(2))), "");
  EXPECT_FALSE(r.Suite);  // there was one
  EXPECT_EQ(Classe(C(2)).Effectif, 0u);
  r = ValiderEffectifClasse(K, Cellule(ElementClasse(C(2)), SortieEditeurQuitte), "12");
  EXPECT_FALSE(r.Suite);  // left by moving out
  r = ValiderEffectifClasse(K, CellulePartie(3), "7");
  EXPECT_TRUE(r.Modifiee);
  EXPECT_EQ(Partie(P(3)).Effectif, 7u);
  // The free text: trimmed; a part row is not handled.
  r = ValiderInfosClasse(K, Cellule(ElementClasse(C(2))), "  latin ");
  EXPECT_TRUE(r.Suite);
  EXPECT_EQ(InfosClasse(C(2)), "latin");
  EXPECT_TRUE(ValiderInfosClasse(K, CellulePartie(3), "x").Refusee);
}

TEST_F(CommandesClassesEssai, CellulesRefuseesSansMessage) {
  // Out of the current period: the class's calendar does not take part in it.
  Services.AnneeEntiere = false;
  Services.Periode = {Cal2};
  RemplirListeClasses(Listes->ContenuListeClasses, ColClasseNom, DrapeauxListeClasses | RL_MarquerHorsPeriode);
  TCelluleClasse nouvelle;
  nouvelle.EtatListe = EtatListeNouvelElement;
  const std::string nom = NomClasse(C(0));
  for (const TReponseCelluleClasse r :
       {ValiderNomClasse(K, Cellule(ElementClasse(C(0))), "autre"), ValiderEffectifClasse(K, Cellule(ElementClasse(C(0))), "3"),
        EditerNiveauClasse(K, Cellule(ElementClasse(C(0)))), EditerEtablissementClasse(K, Cellule(ElementClasse(C(0)))),
        // the new-element state and the wrong row kinds
        ValiderEffectifClasse(K, nouvelle, "3"), BasculerHorsEnseignementPartie(K, Cellule(ElementClasse(C(0)))),
        EditerMEFClasse(K, CellulePartie(0)), EditerNiveauClasse(K, Cellule(ElementNiveau(3)))}) {
    EXPECT_TRUE(r.Refusee);
    EXPECT_FALSE(r.Modifiee);
  }
  EXPECT_EQ(NomClasse(C(0)), nom);
  EXPECT_TRUE(Services.Informations.empty());
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_TRUE(Services.Dialogues.empty());
}

TEST_F(CommandesClassesEssai, NiveauDUneClasseDeGroupeDemandeMemeSansConfirmations) {
  L.AfficherConfirmations = false;
  Services.Ligne = 2;  // the level of rank 1
  Reglages.CritereTriClasses = ColClasseNiv;
  TReponseCelluleClasse r = EditerNiveauClasse(K, Cellule(ElementClasse(C(0))));
  EXPECT_TRUE(r.Modifiee);
  EXPECT_EQ(Services.Rangs, (Numeros{1}));
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0].Texte, QuestionRepercuterNiveauClasse);
  EXPECT_TRUE(Services.Questions[0].Affichee);
  EXPECT_EQ(Services.Dialogues, (std::vector<std::string>{"WinAffClasseNiveaux"}));
  EXPECT_EQ(Reglages.ReTriClassesAFaire, 1);
  ASSERT_FALSE(Services.Actualisations.empty());
  EXPECT_EQ(Services.Actualisations.back().Drapeaux, RL_Niveaux);
  // A class in no group: nothing asked; row 1 the default level.
  Services.Ligne = 1;
  r = EditerNiveauClasse(K, Cellule(ElementClasse(C(3))));
  EXPECT_TRUE(r.Modifiee);
  EXPECT_EQ(Services.Rangs, (Numeros{1, 0}));
  EXPECT_EQ(Services.Questions.size(), 1u);
  // Cancelled: nothing.
  Services.Ligne = 0;
  EXPECT_FALSE(EditerNiveauClasse(K, Cellule(ElementClasse(C(0)))).Modifiee);
  EXPECT_EQ(Services.Rangs.size(), 2u);
}

TEST_F(CommandesClassesEssai, MEFDUneClasseSansQuestionDePlusieursAvecQuestion) {
  // C0 holds M1 and M2, C1 holds M1.
  Liens.Liens[C(0)] = {Mefs[0], Mefs[1]};
  Liens.Liens[C(1)] = {Mefs[0]};
  TListeSelectionMef marques(Base, Liens, {C(0), C(1)});
  ASSERT_EQ(marques.Nombre(), 3);
  EXPECT_EQ(CocheLigneMef(marques, 1), TListeSelectionMef::Toutes);
  EXPECT_EQ(CocheLigneMef(marques, 2), TListeSelectionMef::Certaines);
  EXPECT_EQ(CocheLigneMef(marques, 3), TListeSelectionMef::Aucune);
  EXPECT_EQ(CocheLigneMef(marques, 0), 0);
  // The cycle: none, all, some (only for a MEF some held at first), none.
  marques.BasculerEtatMef(1);
  EXPECT_EQ(marques.ElementMef(1).Etat, TListeSelectionMef::Aucune);
  marques.BasculerEtatMef(1);
  marques.BasculerEtatMef(1);
  EXPECT_EQ(marques.ElementMef(1).Etat, TListeSelectionMef::Certaines);
  marques.BasculerEtatMef(2);
  marques.BasculerEtatMef(2);
  EXPECT_EQ(marques.ElementMef(2).Etat, TListeSelectionMef::Aucune);
  BasculerLigneMef(marques, 0);
  EXPECT_EQ(CocheLigneMef(marques, 0), 1);

  // One class: M3 given, nothing asked.
  Services.Selection = {ElementClasse(C(0))};
  Services.ClicsMEF = {3};
  Reglages.CritereTriClasses = ColClasseMEF;
  EXPECT_TRUE(EditerMEFClasse(K, Cellule(ElementClasse(C(0)))).Modifiee);
  EXPECT_EQ(Liens.Liens[C(0)], (std::set<std::uint32_t>{Mefs[0], Mefs[1], Mefs[2]}));
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_EQ(Reglages.ReTriClassesAFaire, 1);
  // Two classes (a part row brings nothing): M1 taken off both after the question; M2 kept
  // where it was held.
  Services.Selection = {ElementClasse(C(0)), ElementClasse(C(1)), ElementClasse(C(1), P(2))};
  Services.ClicsMEF = {1, 3};
  EXPECT_TRUE(ChoisirMEFEtActualiser(K));
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0].Texte, "WinAffClasseConfirmerModifMEFClasse");
  EXPECT_EQ(Liens.Liens[C(0)], (std::set<std::uint32_t>{Mefs[1]}));
  EXPECT_EQ(Liens.Liens[C(1)], (std::set<std::uint32_t>{}));
  // No: nothing changes; confirmations off: nothing asked.
  Services.Oui = false;
  Services.ClicsMEF = {1};
  EXPECT_FALSE(ChoisirMEFClassesSelectionnees(K));
  EXPECT_TRUE(Liens.Liens[C(1)].empty());
  L.AfficherConfirmations = false;
  EXPECT_TRUE(ChoisirMEFClassesSelectionnees(K));
  EXPECT_EQ(Liens.Liens[C(1)], (std::set<std::uint32_t>{Mefs[0]}));
}

TEST_F(CommandesClassesEssai, EtablissementDUneClasseLieeDemandePuisRetireLeLien) {
  Services.Etablissement = Principal;
  Reglages.CritereTriClasses = ColClasseEtablissement;
  const std::uint32_t avant = Classe(C(0)).Etablissement;
  const TReponseCelluleClasse r = EditerEtablissementClasse(K, Cellule(ElementClasse(C(0))));
  EXPECT_TRUE(r.Modifiee);
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0].Texte, "WinAffClasseSuppressionCorrespondanceSurModifEtab(SIECLE)");
  EXPECT_EQ(Classe(C(0)).DivisionGEP, 0u);
  EXPECT_EQ(Classe(C(0)).Etablissement, Principal);
  EXPECT_EQ(Services.Preselections.front(), avant);
  EXPECT_EQ(Reglages.ReTriClassesAFaire, 1);
  // The division's own establishment: nothing asked, the link stays.
  Services.Etablissement = Second;
  EXPECT_TRUE(EditerEtablissementClasse(K, Cellule(ElementClasse(C(1)))).Modifiee);
  EXPECT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Classe(C(1)).DivisionGEP, Division);
  EXPECT_TRUE(VerifierCorrespondanceEtablissement(K, C(1), Second));
  // No: nothing changes.
  Services.Oui = false;
  Services.Etablissement = Principal;
  EXPECT_FALSE(EditerEtablissementClasse(K, Cellule(ElementClasse(C(1)))).Modifiee);
  EXPECT_EQ(Classe(C(1)).DivisionGEP, Division);
  EXPECT_EQ(Classe(C(1)).Etablissement, Second);
}

TEST_F(CommandesClassesEssai, EtablissementDeDeuxClassesLieesDuMenuSansLienApresOui) {
  Services.Selection = {ElementClasse(C(0)), ElementClasse(C(1)), ElementClasse(C(2))};
  Services.Etablissement = Principal;
  EXPECT_TRUE(ModifierEtablissementClassesSelectionnees(K));
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0].Texte, "WinAffClasseSuppressionCorrespondanceSurModifEtab(SIECLE)");
  EXPECT_EQ(Services.Preselections, (Numeros{0}));
  for (const std::size_t i : {0u, 1u, 2u}) {
    EXPECT_EQ(Classe(C(i)).DivisionGEP, 0u) << i;
    EXPECT_EQ(Classe(C(i)).Etablissement, Principal) << i;
  }
  ASSERT_FALSE(Services.Actualisations.empty());
  EXPECT_TRUE(Services.Actualisations.back().Fiche);
  // None linked: the plain confirmation.
  Services.Etablissement = Second;
  EXPECT_TRUE(ModifierEtablissementClassesSelectionnees(K));
  EXPECT_EQ(Services.Questions.back().Texte, "WinAffClasseConfirmerModifEtablissementClasse");
  EXPECT_EQ(Classe(C(2)).Etablissement, Second);
  // Cancelled list: nothing asked.
  Services.Etablissement = 0;
  EXPECT_FALSE(ModifierEtablissementClassesSelectionnees(K));
  EXPECT_EQ(Services.Questions.size(), 2u);
}

TEST_F(CommandesClassesEssai, EtablissementRefuseGardeLesLiens) {
  // The second removal refused: the first one is rolled back with it, no establishment change.
  Services.Selection = {ElementClasse(C(0)), ElementClasse(C(1))};
  Services.Etablissement = Principal;
  Services.RetraitPossible = true;
  int appels = 0;
  struct TServicesRefus : IServicesCommandesClasses {
    TFauxServicesCommandesClasses* Autres = nullptr;
    int* Appels = nullptr;
    bool ChoisirEtablissement(std::uint32_t p, const std::string& l, std::uint32_t& c) override {
      return Autres->ChoisirEtablissement(p, l, c);
    }
    bool SupprimerCorrespondancesGEP(TNetBase* base, std::uint32_t classe) override {
      return ++*Appels == 1 && IServicesCommandesClasses::SupprimerCorrespondancesGEP(base, classe);
    }
  } refus;
  refus.Autres = &Services;
  refus.Appels = &appels;
  K.Services = &refus;
  const std::uint32_t avant = Classe(C(0)).Etablissement;
  EXPECT_FALSE(ModifierEtablissementClassesSelectionnees(K));
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(Classe(C(0)).DivisionGEP, Division);
  EXPECT_EQ(Classe(C(0)).Etablissement, avant);
  // The same for one class: a refused removal changes nothing.
  appels = 1;
  EXPECT_FALSE(EditerEtablissementClasse(K, Cellule(ElementClasse(C(0)))).Modifiee);
  EXPECT_EQ(Classe(C(0)).DivisionGEP, Division);
}

TEST_F(CommandesClassesEssai, CommandesRefuseesAvantToutDialogueEnConsultation) {
  Services.Consultation = true;
  Services.Selection = {ElementClasse(C(0)), ElementClasse(C(1))};
  Services.Marques = {ElementClasse(C(0))};
  Services.Etablissement = Principal;
  Services.Ligne = 2;
  Services.ClicsMEF = {1};
  EXPECT_FALSE(ChoisirMEFClassesSelectionnees(K));
  EXPECT_FALSE(ModifierEtablissementClassesSelectionnees(K));
  EXPECT_FALSE(ModifierDemiPensionClassesSelectionnees(K));
  AffecterProfPrincipalClasseMarquee(K);
  TCelluleClasse nouvelle;
  nouvelle.EtatListe = EtatListeNouvelElement;
  std::string texte;
  EXPECT_FALSE(TexteInitialCelluleClasse(K, nouvelle, ColClasseNom, texte));
  EXPECT_TRUE(ValiderNomClasse(K, nouvelle, "6C").Refusee);
  for (const auto& cellule : {EditerNiveauClasse, EditerDemiPensionClasse, EditerMEFClasse,
                              BasculerCalendrierCelluleClasse, EditerProfPrincipalClasse, EditerContraintesClasse,
                              EditerEtablissementClasse})
    EXPECT_TRUE(cellule(K, Cellule(ElementClasse(C(0)))).Refusee);
  EXPECT_TRUE(BasculerHorsEnseignementPartie(K, CellulePartie(0)).Refusee);
  EXPECT_TRUE(Services.Dialogues.empty());
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_EQ(TAccesClasses::NumeroDeNom(Base, "6C"), 0u);
}

TEST_F(CommandesClassesEssai, FenetresDeLaClasseEtDrapeauDesParties) {
  // The main teacher of the marked class; a marked part opens nothing.
  Services.Marques = {ElementClasse(C(2))};
  Reglages.CritereTriClasses = ColClasseProfPrincipal;
  Services.Courant = "ZOK/CLA/EQUIPEP";
  AffecterProfPrincipalClasseMarquee(K);
  EXPECT_EQ(Services.Ouvertes, (Numeros{C(2)}));
  ASSERT_FALSE(Services.Actualisations.empty());
  EXPECT_TRUE(Services.Actualisations.back().Fiche);
  Services.Marques = {ElementClasse(C(1), P(2))};
  AffecterProfPrincipalClasseMarquee(K);
  EXPECT_EQ(Services.Ouvertes.size(), 1u);
  EXPECT_TRUE(EditerProfPrincipalClasse(K, Cellule(ElementClasse(C(3)))).Modifiee);
  EXPECT_EQ(Services.Ouvertes.back(), C(3));
  // The time limits: changed on result 1, the unavailability display refreshed.
  Services.Courant = "ZOKANNUEL/CLA/INDISPO";
  Services.ResultatJoursGarantis = 1;
  EXPECT_TRUE(EditerContraintesClasse(K, Cellule(ElementClasse(C(1)))).Modifiee);
  EXPECT_EQ(Services.AffichagesCourants, 1);
  Services.ResultatJoursGarantis = 2;
  EXPECT_FALSE(EditerContraintesClasse(K, Cellule(ElementClasse(C(1)))).Modifiee);
  // The outside-teaching flag of a part, both ways.
  EXPECT_TRUE(BasculerHorsEnseignementPartie(K, CellulePartie(1)).Modifiee);
  EXPECT_NE(Partie(P(1)).HorsEnseignement, 0);
  EXPECT_TRUE(BasculerHorsEnseignementPartie(K, CellulePartie(1)).Modifiee);
  EXPECT_EQ(Partie(P(1)).HorsEnseignement, 0);
  // The half-board days of the selected classes.
  Services.Selection = {ElementClasse(C(0)), ElementClasse(C(3))};
  Services.JoursAjoutes = 0x05;
  EXPECT_TRUE(EditerDemiPensionClasse(K, Cellule(ElementClasse(C(0)))).Modifiee);
  TAffichageDemiPensionPourClasse a(Base, {C(0)});
  EXPECT_EQ(a.JoursDeRessource(C(0)) & 0x05, 0x05);
  EXPECT_EQ(a.JoursDeRessource(C(3)) & 0x05, 0x05);
}

TEST_F(CommandesClassesEssai, CalendrierDeLaCellule) {
  TNetGenre* t = TAccesClasses::Table(Base);
  ASSERT_TRUE(ProcedureClasseParNumero(t, C(3), nullptr, [&](TResultatParCode** r) {
    return ModifierCalendrierClasseCourante(t, Cal1, r);
  }));
  EXPECT_TRUE(BasculerCalendrierCelluleClasse(K, Cellule(ElementClasse(C(3)))).Modifiee);
  EXPECT_EQ(Classe(C(3)).Calendrier, Cal2);
  // A week selection in the period chooser: refused with its message.
  Services.Semaines = true;
  EXPECT_FALSE(BasculerCalendrierCelluleClasse(K, Cellule(ElementClasse(C(3)))).Modifiee);
  EXPECT_EQ(Classe(C(3)).Calendrier, Cal2);
  ASSERT_FALSE(Services.Questions.empty());
  EXPECT_EQ(Services.Questions.back().Texte, "WinAffClassePourChangerLesClassesDeCalendrier");
}

}  // namespace
}  // namespace brevanor::test
