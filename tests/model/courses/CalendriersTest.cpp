// Calendars: the record and its wire form, the orders (creation, rank, label, the deletion
// cascade with its all-or-nothing and check-only runs), the reads of TCalendrier, the calendar
// test before a resource joins a course and the calendar services of the base.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsClasses.h"
#include "model/OutilsFusion.h"
#include "model/courses/Calendriers.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/reference/year/ServicesAlternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdreCalendrierCours.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/Modes.h"
#include "netbase/NetDonnee.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The whole-year period; the alternations' weeks are left alone.
class TPeriodesCalendriers : public IAlternancesPeriodes {
 public:
  std::uint32_t PeriodeAnneeComplete() override { return Annee; }
  std::uint32_t AlternanceDeCle(const char*) override { return 0; }
  TypeDomaineHebdomadaire DomaineAlternance(std::uint32_t) override { return {}; }
  TypeDomaineHebdomadaire DomaineDesRelations(std::uint32_t) override { return {}; }
  void ModifierDomaineAlternance(TOrdreDBReseauModal*, std::uint32_t, const TypeDomaineHebdomadaire&) override {}
  std::uint32_t Annee = 0;
};

// Records the courses given a calendar (course, calendar, mode); refuses one course.
class TFacadeCalendriers : public TFausseFacadeEdt {
 public:
  std::uint32_t CalendrierCours(TOrdreDBReseauModal* ordre, std::uint32_t cours, std::uint32_t calendrier) override {
    if (cours == Refuse) return 7;
    Appels.emplace_back(cours, calendrier, ordre->GetMode());
    return 0;
  }
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>> Appels;
  std::uint32_t Refuse = 0;
};

class CalendriersEssai : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
    periodes.Annee = TPeriode::NumeroAnneeComplete(base);
    ASSERT_NE(periodes.Annee, 0u);
    ServicesAlternances(contexte, 0).Alternances = &periodes;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
  }
  void TearDown() override {
    ServicesAlternances(contexte, 0) = {};
    BaseClassesEssai::TearDown();
  }
  std::uint32_t Periode(std::int32_t de, std::int32_t a) {
    std::uint32_t p = 0;
    EXPECT_TRUE(CreerPeriode(base, "P" + std::to_string(de), Semaines(de, a), nullptr, 0, &p));
    return p;
  }
  std::uint32_t Relier(std::uint32_t periode, std::uint32_t calendrier) {
    TypeRelationAlternancePeriodeCalendrier r;
    r.NumeroAlternance = alternance;
    r.NumeroPeriode = periode;
    r.NumeroCalendrier = calendrier;
    return Ajouter(GenreRelationAlternancePeriodeCalendrier, &r);
  }
  std::uint32_t Classe(std::uint32_t calendrier) {
    const std::uint32_t c = NouvelleClasse();
    classes.Calendriers[{2, c}] = calendrier;
    return c;
  }
  std::uint32_t CoursDuCalendrier(std::uint32_t calendrier) {
    TypeCours m = Modele();
    m.Calendrier = calendrier;
    return CreerCours(m);
  }
  std::uint32_t Publication(std::uint32_t calendrier) {
    const std::uint32_t prof = AjouterRessource(0);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPublication(base, GenreExProfesseur, prof, 0, calendrier, Semaines(1, 2), 45000.0, &r));
    Liberer(r);
    return ChercherPublication(base, 0, GenreExProfesseur, prof, calendrier);
  }
  // Deletes calendar N in the mode; the result's three values and those under it.
  std::pair<TTroisCodes, std::vector<TTroisCodes>> Supprimer(std::uint32_t n, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = SupprimerCalendrierNumero(base, n, mode, &r);
    EXPECT_EQ(ok, r == nullptr);
    auto codes = std::make_pair(Codes(r), SousCodes(r));
    Liberer(r);
    return codes;
  }
  // The base as its file holds it once written.
  std::vector<char> ImageFichier() {
    TResultat* r = base->EcrireFichiers(nullptr);
    EXPECT_EQ(r, nullptr);
    Liberer(r);
    std::ifstream f(Chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  TPossede<TOrdreDBReseauModal> VoyageCalendrier(TOrdreDBReseauModal* o) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeRequete::ClasseStatique().Ecrire(o, f.get());
    const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
    TPossede<TOrdreDBReseauModal> lu(dynamic_cast<TOrdreDBReseauModal*>(o->Classe().CreerVierge()));
    auto g = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TFSModeRequete::Lire(lu.get(), g.get());
    lu->ApresConstruction();
    return lu;
  }

  TPeriodesCalendriers periodes;
  TFacadeCalendriers facade;
};

TEST_F(CalendriersEssai, ArticleDe36OctetsEtRelecture) {
  const std::uint32_t n = CalendrierEssai(base, 7, "Semestres", MC_Semestriel);
  TypeCalendrier c;
  ASSERT_TRUE(TCalendrier::LireArticle(base, n, c));
  std::uint8_t reseau[TailleReseauCalendrier + 4];
  std::memset(reseau, 0xAB, sizeof reseau);
  ASSERT_TRUE(ConvertirVersReseau(GenreCalendrier, base, &c, reseau));
  std::uint32_t v = 0;
  std::memcpy(&v, reseau, 4);
  EXPECT_EQ(v, c.Ident);
  EXPECT_EQ(reseau[4], 9u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reseau + 5), 9), "Semestres");
  EXPECT_EQ(reseau[30], MC_Semestriel);
  std::memcpy(&v, reseau + 32, 4);
  EXPECT_EQ(v, 7u);
  TypeCalendrier relu;
  ASSERT_TRUE(ConvertirVersMemoire(GenreCalendrier, base, reseau, &relu));
  EXPECT_EQ(std::memcmp(&relu.Libelle, &c.Libelle, sizeof c.Libelle), 0);
  EXPECT_EQ(relu.Rang, 7u);

  Rouvrir();
  EXPECT_EQ(TCalendrier::NumeroDeRang(base, 7), n);
  EXPECT_EQ(TCalendrier::GetNom(base, n), "Semestres");
  EXPECT_EQ(TCalendrier::GetIdent(base, n), c.Ident);
  EXPECT_EQ(ServicesEmploiDuTemps(contexte, 0).Calendriers->GetRang(n), 7);  // installed again
}

TEST_F(CalendriersEssai, CreationRangExistantEtCoupes) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerCalendrier(base, std::string(30, 'x'), MC_Trimestriel, 1, 0, &r));
  const std::uint32_t premier = TCalendrier::NumeroDeRang(base, 1);
  EXPECT_EQ(TCalendrier::GetNom(base, premier), std::string(25, 'x'));
  // A calendar of an existing rank names it.
  EXPECT_FALSE(CreerCalendrier(base, "Autre", MC_Personnalise, 1, 0, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleCalendrier, 37, premier}));
  Liberer(r);
  r = nullptr;
  EXPECT_FALSE(CreerCalendrier(base, "Essai", MC_Personnalise, 2, 1, &r));  // checking creates nothing
  Liberer(r);
  EXPECT_EQ(TCalendrier::Nombre(base), 1u);
  TPossede<TOrdreDBReseauModal> parDefaut(OrdreCreerCalendriersParDefaut(base, 0));
  EXPECT_TRUE(TResultatParCode::Succes(parDefaut->Executer()));
  EXPECT_EQ(TCalendrier::Nombre(base), 1u);  // no default calendar

  TypeCalendrier modele;
  EcrireTexteCourt(&modele.Libelle, 25, "Second");
  modele.Rang = 2;
  ASSERT_TRUE(CreerCalendrierSurModele(base, modele));
  const std::uint32_t second = TCalendrier::NumeroDeRang(base, 2);
  ASSERT_TRUE(TCalendrier::Table(base)->AllerA(second));
  EXPECT_FALSE(ModifierRangCalendrier(base, 1, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleCalendrier, 37, premier}));
  Liberer(r);
  ASSERT_TRUE(TCalendrier::Table(base)->AllerA(second));
  EXPECT_TRUE(ModifierLibelleCalendrier(base, std::string(26, 'y')));
  EXPECT_EQ(TCalendrier::GetNom(base, second), std::string(25, 'y'));
  ASSERT_TRUE(TCalendrier::Table(base)->AllerA(second));
  EXPECT_TRUE(ModifierRangCalendrier(base, 5));
  EXPECT_EQ(TCalendrier::GetRang(base, second), 5u);
}

TEST_F(CalendriersEssai, OrdresVoyagent) {
  TypeCalendrier modele;
  EcrireTexteCourt(&modele.Libelle, 25, "Trimestres");
  modele.ModeleCalendrier = MC_Trimestriel;
  modele.Rang = 3;
  TPossede<TOrdreDBReseauModal> surModele(OrdreCreerCalendrierSurModele(base, modele, 0));
  TPossede<TOrdreDBReseauModal> lu = VoyageCalendrier(surModele.get());
  const auto& octets = static_cast<TOrdreGenreCreation*>(lu.get())->Modele;
  ASSERT_EQ(octets.size(), sizeof modele);
  TypeCalendrier relu;
  std::memcpy(&relu, octets.data(), sizeof relu);
  EXPECT_EQ(LireTexteCourt(&relu.Libelle), "Trimestres");
  EXPECT_EQ(relu.Rang, 3u);
  EXPECT_EQ(relu.ModeleCalendrier, MC_Trimestriel);

  TPossede<TOrdreDBReseauModal> creer(OrdreCreerCalendrier(base, "Semestres", 0, 4, MC_Semestriel));
  lu = VoyageCalendrier(creer.get());
  EXPECT_EQ(lu->GetChaine(0), "Semestres");
  EXPECT_EQ(lu->GetEntier(1), MC_Semestriel);
  EXPECT_EQ(lu->GetCardinal(2), 4u);
  TResultat* r = creer->Executer();
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(TCalendrier::GetNom(base, TCalendrier::NumeroDeRang(base, 4)), "Semestres");
}

TEST_F(CalendriersEssai, LecturesEtDescription) {
  std::string trimestriel;
  TraduireCle("WinCalendrierTrimestriel", trimestriel);
  const std::uint32_t tri = CalendrierEssai(base, 1, trimestriel, MC_Trimestriel);
  const std::uint32_t perso = CalendrierEssai(base, 2, "Perso");
  EXPECT_EQ(TCalendrier::GetRang(base, 0), 0u);
  EXPECT_EQ(TCalendrier::GetRang(base, 99), 0u);
  EXPECT_EQ(TCalendrier::GetNom(base, 99), "");
  EXPECT_TRUE(TCalendrier::EstPersonnalise(base, perso));
  EXPECT_FALSE(TCalendrier::EstPersonnalise(base, tri));
  EXPECT_EQ(TCalendrier::LibelleModele(base, tri), LibelleModeleCalendrier(MC_Trimestriel));
  EXPECT_EQ(LibelleModeleCalendrier(3), "");
  EXPECT_EQ(TCalendrier::NumeroDIdent(base, TCalendrier::GetIdent(base, perso)), perso);
  ASSERT_TRUE(TCalendrier::Table(base)->AllerA(perso));
  EXPECT_TRUE(TCalendrier::ChercherTrimestriel(base));
  EXPECT_FALSE(TCalendrier::ChercherSemestriel(base));
  EXPECT_EQ(TypeQo::ArticleCourant(TCalendrier::Table(base)->Curseur()), perso);  // not moved
  EXPECT_TRUE(TCalendrier::ChercherParModeleEtLibelle(base, MC_Personnalise, "PERSO"));  // case ignored
  EXPECT_FALSE(TCalendrier::ChercherParModeleEtLibelle(base, MC_Trimestriel, "Perso"));
  EXPECT_TRUE(TCalendrier::ChercherParRang(base, 1));
  EXPECT_EQ(TypeQo::ArticleCourant(TCalendrier::Table(base)->Curseur()), tri);

  const std::string dump = TCalendrier::DecrireArticle(base, perso, 0x3F, "fin", 12);
  EXPECT_EQ(dump.rfind("  Calendrier : N°" + std::to_string(perso) + "; Position = ", 0), 0u) << dump;
  const std::string fin = "; Ident = " + std::to_string(TCalendrier::GetIdent(base, perso)) +
                          "; Libelle = 'Perso'; ModeleCalendrier = " + LibelleModeleCalendrier(MC_Personnalise) +
                          "; Rang = 2; fin";
  ASSERT_GE(dump.size(), fin.size());
  EXPECT_EQ(dump.substr(dump.size() - fin.size()), fin) << dump;
  EXPECT_EQ(TCalendrier::DecrireArticle(base, perso, 0), "Calendrier");
  EXPECT_EQ(TCalendrier::DecrireArticle(base, 99, 0x3F, {}, 0), "Calendrier N°99 inconnu");
}

TEST_F(CalendriersEssai, PeriodesDUnCalendrier) {
  const std::uint32_t c = CalendrierEssai(base, 1);
  const std::uint32_t t1 = Periode(1, 12), t2 = Periode(13, 33);
  (void)Relier(periodes.Annee, c);
  (void)Relier(t2, c);
  EXPECT_EQ(TCalendrier::GetPeriodes(base, c, false), std::vector<std::uint32_t>{t2});
  EXPECT_EQ(TCalendrier::GetPeriodes(base, c, true), (std::vector<std::uint32_t>{periodes.Annee, t2}));
  const std::uint32_t seul = CalendrierEssai(base, 2);
  (void)Relier(periodes.Annee, seul);
  EXPECT_EQ(TCalendrier::GetPeriodes(base, seul, false), std::vector<std::uint32_t>{periodes.Annee});

  ICalendriersEmploiDuTemps* s = ServicesEmploiDuTemps(contexte, 0).Calendriers;
  ASSERT_NE(s, nullptr);
  (void)Relier(t1, c);
  EXPECT_EQ(s->DomaineDansPeriodes(c, Semaines(10, 40)), Semaines(10, 33));  // outside its periods: cut
  EXPECT_EQ(s->DomaineDansPeriodes(seul, Semaines(30, 40)), Semaines(30, 40));  // one period: the whole year
  EXPECT_EQ(s->SemainesDesPeriodes(c), (std::vector<TypeDomaineHebdomadaire>{Semaines(1, 12), Semaines(13, 33)}));
}

TEST_F(CalendriersEssai, CalendrierDUneRessourceEtPeriodeCourante) {
  const std::uint32_t c1 = CalendrierEssai(base, 1), c2 = CalendrierEssai(base, 2);
  const std::uint32_t classe = Classe(c2);
  const std::uint32_t groupe = NouveauGroupe();
  classes.Calendriers[{1, groupe}] = c1;
  EXPECT_EQ(TCalendrier::DeRessource(base, 2, classe), c2);
  EXPECT_EQ(TCalendrier::DeRessource(base, 1, groupe), c1);
  EXPECT_EQ(TCalendrier::DeRessource(base, 0, 1), 0u);   // a teacher has none
  EXPECT_EQ(TCalendrier::DeRessource(base, 2, 999), 0u);  // missing
  classes.Courants[2] = classe;
  EXPECT_EQ(TCalendrier::DeRessourceCourante(base, 2), c2);

  const std::uint32_t p = Periode(1, 12);
  (void)Relier(p, c1);
  DomaineAffiche(contexte, 0).PeriodeCourante = p;
  EXPECT_TRUE(PeriodeCouranteDansCalendrierDeRessource(base, 1, groupe));
  EXPECT_FALSE(PeriodeCouranteDansCalendrierDeRessource(base, 2, classe));
  EXPECT_FALSE(PeriodeCouranteDansCalendrierCourant(base, 2));
  EXPECT_FALSE(PeriodeCouranteDansCalendrierDeRessource(base, 2, 999));
  EXPECT_TRUE(PeriodeCouranteDansCalendrierDeRessource(base, 4, 999));  // a room: always
}

TEST_F(CalendriersEssai, CalendriersCompatiblesPourAjout) {
  const std::uint32_t c1 = CalendrierEssai(base, 1);
  (void)Relier(periodes.Annee, c1);
  const std::uint32_t a = Classe(c1);
  const std::uint32_t cours = CoursDuCalendrier(c1);
  (void)AjouterRelation(cours, 2, a);
  const std::uint32_t b = Classe(0), d = Classe(c1);
  const auto semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  EXPECT_TRUE(CalendriersCompatiblesPourAjout(base, 2, b, cours, false, semaines, 0));  // one calendar only
  const std::uint32_t c2 = CalendrierEssai(base, 2);
  classes.Calendriers[{2, b}] = c2;
  const std::uint32_t position = TypeQo::ArticleCourant(TableCours()->Curseur());
  EXPECT_FALSE(CalendriersCompatiblesPourAjout(base, 2, b, cours, false, semaines, 0));
  EXPECT_TRUE(CalendriersCompatiblesPourAjout(base, 2, d, cours, false, semaines, 0));
  EXPECT_TRUE(CalendriersCompatiblesPourAjout(base, 0, 1, cours, false, semaines, 0));  // a teacher
  // Replacing a on every week of the course: a is left out.
  EXPECT_TRUE(CalendriersCompatiblesPourAjout(base, 2, b, cours, false, semaines, a));
  // Replacing a on some weeks only: a stays and its calendar differs.
  EXPECT_FALSE(CalendriersCompatiblesPourAjout(base, 2, b, cours, false, Semaines(1, 5), a));
  EXPECT_EQ(TypeQo::ArticleCourant(TableCours()->Curseur()), position);
}

TEST_F(CalendriersEssai, SuppressionEnCascade) {
  const std::uint32_t c1 = CalendrierEssai(base, 1), c2 = CalendrierEssai(base, 2);
  const std::uint32_t partagee = Periode(1, 20), propre = Periode(21, 33);
  (void)Relier(periodes.Annee, c2);
  (void)Relier(partagee, c2);
  (void)Relier(propre, c2);
  (void)Relier(partagee, c1);
  const std::uint32_t classe = Classe(c2), autreClasse = Classe(c1);
  const std::uint32_t cours = CoursDuCalendrier(c2);
  (void)CoursDuCalendrier(c1);
  (void)CreerFils(cours);
  const std::uint32_t pub = Publication(c2), autrePub = Publication(c1);

  EXPECT_EQ(Supprimer(c2).first, TTroisCodes{});
  EXPECT_FALSE(TCalendrier::Existe(base, c2));
  ASSERT_EQ(classes.CalendriersModifies.size(), 1u);
  EXPECT_EQ(classes.CalendriersModifies[0],
            (std::tuple<std::vector<std::uint32_t>, std::uint32_t, std::uint8_t>{{classe}, c1, 0}));
  EXPECT_EQ(classes.Calendrier(2, autreClasse), c1);
  EXPECT_FALSE(TablePeriodes(base)->Existe(propre));
  EXPECT_TRUE(TablePeriodes(base)->Existe(partagee));
  EXPECT_TRUE(TablePeriodes(base)->Existe(periodes.Annee));
  for (const auto& [n, r] : RelationsAlternancePeriodeCalendrier(base)) EXPECT_NE(r.NumeroCalendrier, c2);
  EXPECT_EQ(RelationsAlternancePeriodeCalendrier(base).size(), 1u);
  // The normal course that is not a child, in mode 0; the child follows its father there.
  EXPECT_EQ(facade.Appels, (std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>>{{cours, c1, 0}}));
  EXPECT_FALSE(TablePublication(base)->Existe(pub));
  EXPECT_TRUE(TablePublication(base)->Existe(autrePub));

  // The only calendar left: its classes go to no calendar.
  facade.Appels.clear();
  EXPECT_EQ(Supprimer(c1).first, TTroisCodes{});
  EXPECT_EQ(classes.Calendrier(2, autreClasse), 0u);
  ASSERT_EQ(facade.Appels.size(), 1u);
  EXPECT_EQ(std::get<1>(facade.Appels[0]), 0u);
  EXPECT_EQ(TCalendrier::Nombre(base), 0u);
  EXPECT_EQ(Supprimer(c1).first, (TTroisCodes{ModuleCalendrier, 3, c1}));
}

TEST_F(CalendriersEssai, SuppressionToutOuRienEtControleSeul) {
  const std::uint32_t c1 = CalendrierEssai(base, 1), c2 = CalendrierEssai(base, 2);
  const std::uint32_t propre = Periode(21, 33);
  (void)Relier(propre, c2);
  (void)Relier(periodes.Annee, c2);
  const std::uint32_t classe = Classe(c2);
  const std::uint32_t cours = CoursDuCalendrier(c2);
  (void)Publication(c2);
  (void)ImageFichier();  // the first writing of a new base sets its file up
  const std::vector<char> avant = ImageFichier();
  ASSERT_EQ(ImageFichier(), avant);  // written again unchanged, the file is the base's image

  // Check only: the whole cascade is checked, nothing is written.
  EXPECT_EQ(Supprimer(c2, 1).first, TTroisCodes{});
  ASSERT_EQ(classes.CalendriersModifies.size(), 1u);
  EXPECT_EQ(std::get<2>(classes.CalendriersModifies[0]), 1u);
  EXPECT_EQ(classes.Calendrier(2, classe), c2);
  EXPECT_TRUE(facade.Appels.empty());
  EXPECT_EQ(ImageFichier(), avant);

  // A refused course after the periods and relations went: everything comes back.
  classes.Calendriers[{2, classe}] = c1;  // the fake classes are no part of the base: out of the way
  facade.Refuse = cours;
  const auto [codes, sous] = Supprimer(c2);
  EXPECT_EQ(codes, (TTroisCodes{ModuleCalendrier, 9, c2}));
  EXPECT_EQ(sous, std::vector<TTroisCodes>{(TTroisCodes{ModuleCours, 7, cours})});
  EXPECT_TRUE(TCalendrier::Existe(base, c2));
  EXPECT_TRUE(TablePeriodes(base)->Existe(propre));
  EXPECT_EQ(ImageFichier(), avant);

  // Without the facade the courses cannot follow: refused.
  ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
  EXPECT_EQ(Supprimer(c2).first, (TTroisCodes{ModuleCalendrier, 9, c2}));
  EXPECT_EQ(ImageFichier(), avant);
}

// The calendars of the base merged into this one in that kind with those options; the result
// (nil on success) and the messages shown (title, text).
struct TFusionCalendriers {
  TResultat* Resultat = nullptr;
  std::uint8_t Options = 0;
  std::vector<std::pair<std::string, std::string>> Messages;
  std::map<std::uint32_t, std::uint32_t> Correspondances;  // source calendar -> destination
};
TFusionCalendriers FusionnerCalendriers(TContexteApplication& contexte, TNetBase* base, TNetBase* autre,
                                        std::uint8_t genre, std::uint8_t options) {
  TFusionCalendriers f;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                   const std::string& titre) {
    EXPECT_EQ(boutons, BoutonsMessageOk);
    f.Messages.emplace_back(titre, texte);
    return 1;
  };
  auto parametres = CreerPossede<TNetParametresFusion>(options, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = genre;
  f.Resultat = TCustomNetTable::Fusionner(TCalendrier::Table(base), TCalendrier::Table(autre), parametres.get());
  f.Options = parametres->Options;
  for (std::uint32_t n = 1; n <= 8; ++n)
    if (std::uint32_t c = n; TCalendrier::Existe(autre, n) && TraduireCalendrierFusion(parametres.get(), c))
      f.Correspondances[n] = c;
  DialoguesDonnees(contexte).AfficherMessage = nullptr;
  return f;
}

// The count check of a chosen base's merge: which pairs of bases are refused and why, how the
// options byte is left; a refusal is shown under "Fusion impossible" and nothing goes in. A
// converted base file (kind 3) is never refused.
TEST_F(CalendriersEssai, FusionControleDesNombres) {
  struct TCas {
    std::vector<std::string> destination, source;  // calendars by name, ranks 1, 2, ...
    std::uint8_t genre, options;
    const char* refus;  // nil: accepted
    std::uint8_t optionsApres;
  };
  const TCas cas[] = {
      {{}, {}, 1, 0x35, nullptr, 0x35},
      {{"A", "B"}, {"B", "A"}, 1, 0x00, nullptr, 0x00},
      {{"A"}, {"Z"}, 1, 0x00, "WinFusionErreurCalendrier", 0x00},
      {{"A"}, {"A", "B"}, 1, 0x00, "WinFusionErreurCalendrier", 0x00},
      {{}, {"A"}, 1, 0x73, "WinFusionErreurDateCalendrier", 0x73},
      {{}, {"A"}, 1, 0x71, nullptr, 0x74},
      {{}, {"A", "B"}, 1, 0x00, "WinFusionErreur2Calendriers", 0x00},
      {{"A"}, {}, 1, 0x37, nullptr, 0x38},
      {{}, {"A", "B"}, 3, 0x00, nullptr, 0x00},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.refus != nullptr ? c.refus : "accepté") + " " + std::to_string(c.source.size()));
    for (TNetGenre* t = TCalendrier::Table(base); t->NombreArticles() > 0;) {
      ASSERT_TRUE(t->AllerA(TypeQo::ArticleALaPosition(t->Curseur(), 1, 0)));
      ASSERT_EQ(t->SupprimerArticleCourant(), nullptr);
    }
    std::uint32_t rang = 0;
    for (const std::string& nom : c.destination) (void)CalendrierEssai(base, ++rang, nom);
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    rang = 0;
    for (const std::string& nom : c.source) (void)CalendrierEssai(autre, ++rang, nom);
    const std::uint32_t avant = TCalendrier::Nombre(base);
    TFusionCalendriers f = FusionnerCalendriers(contexte, base, autre, c.genre, c.options);
    EXPECT_EQ(f.Options, c.optionsApres);
    if (c.refus == nullptr) {
      EXPECT_EQ(f.Resultat, nullptr) << TexteResultat(f.Resultat);
      EXPECT_TRUE(f.Messages.empty());
    } else {
      std::string texte;
      TraduireCle(c.refus, texte);
      ASSERT_NE(f.Resultat, nullptr);
      EXPECT_EQ(f.Resultat->Message(), texte);
      ASSERT_EQ(f.Messages.size(), 1u);
      EXPECT_EQ(f.Messages[0], (std::pair<std::string, std::string>{"Fusion impossible", texte}));
      EXPECT_EQ(TCalendrier::Nombre(base), avant);
    }
    Liberer(f.Resultat);
    Liberer(autre);
  }
}

// A base with one calendar merged into a base without: the calendar is copied by rank, and
// then every class and normal course without a calendar takes it, in mode 0; a course that
// has a calendar, a child course and the empty class are left alone.
TEST_F(CalendriersEssai, FusionDUnCalendrierDansUneBaseSansCalendrier) {
  const std::uint32_t c1 = NouvelleClasse(), c2 = NouvelleClasse();
  const std::uint32_t cours = CoursDuCalendrier(0);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const std::uint32_t source = CalendrierEssai(autre, 1, "Semestres", MC_Semestriel);
  TFusionCalendriers f = FusionnerCalendriers(contexte, base, autre, 1, 0);
  EXPECT_EQ(f.Resultat, nullptr) << TexteResultat(f.Resultat);
  Liberer(f.Resultat);
  ASSERT_EQ(TCalendrier::Nombre(base), 1u);
  const std::uint32_t copie = TCalendrier::NumeroDeRang(base, 1);
  EXPECT_EQ(TCalendrier::GetNom(base, copie), "Semestres");
  EXPECT_EQ(TCalendrier::LibelleModele(base, copie), LibelleModeleCalendrier(MC_Semestriel));
  EXPECT_EQ(f.Correspondances, (std::map<std::uint32_t, std::uint32_t>{{source, copie}}));
  ASSERT_EQ(classes.CalendriersModifies.size(), 1u);
  EXPECT_EQ(classes.CalendriersModifies[0], std::make_tuple(std::vector<std::uint32_t>{c1, c2}, copie, std::uint8_t{0}));
  EXPECT_EQ(facade.Appels, (std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>>{{cours, copie, 0}}));
  Liberer(autre);
}

// Equal calendars are found again by model and name (nothing created, no pass after); a
// converted base file takes them by rank, creating the ranks it lacks.
TEST_F(CalendriersEssai, FusionParModeleEtNomOuParRang) {
  const std::uint32_t a = CalendrierEssai(base, 1, "A"), b = CalendrierEssai(base, 2, "B");
  (void)NouvelleClasse();
  (void)CoursDuCalendrier(0);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const std::uint32_t sb = CalendrierEssai(autre, 1, "B"), sa = CalendrierEssai(autre, 2, "A");
  TFusionCalendriers f = FusionnerCalendriers(contexte, base, autre, 1, 0);
  EXPECT_EQ(f.Resultat, nullptr) << TexteResultat(f.Resultat);
  Liberer(f.Resultat);
  EXPECT_EQ(TCalendrier::Nombre(base), 2u);
  EXPECT_EQ(f.Correspondances, (std::map<std::uint32_t, std::uint32_t>{{sb, b}, {sa, a}}));
  EXPECT_TRUE(classes.CalendriersModifies.empty());
  EXPECT_TRUE(facade.Appels.empty());

  const std::uint32_t s3 = CalendrierEssai(autre, 3, "C", MC_Trimestriel);
  f = FusionnerCalendriers(contexte, base, autre, 3, 0);
  EXPECT_EQ(f.Resultat, nullptr) << TexteResultat(f.Resultat);
  Liberer(f.Resultat);
  ASSERT_EQ(TCalendrier::Nombre(base), 3u);
  const std::uint32_t c = TCalendrier::NumeroDeRang(base, 3);
  EXPECT_EQ(TCalendrier::GetNom(base, c), "C");
  EXPECT_EQ(f.Correspondances, (std::map<std::uint32_t, std::uint32_t>{{sb, a}, {sa, b}, {s3, c}}));
  EXPECT_TRUE(facade.Appels.empty());
  Liberer(autre);
}

// With the base's own facade: the courses of a deleted calendar and their children go to the
// other calendar; checking only changes nothing.
TEST_F(CalendriersEssai, SuppressionParLaFacadeDeLaBase) {
  ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
  ASSERT_NE(TEmploiDuTemps::Instance(contexte, 0), nullptr);
  const std::uint32_t c1 = CalendrierEssai(base, 1), c2 = CalendrierEssai(base, 2);
  (void)Relier(periodes.Annee, c1);
  (void)Relier(periodes.Annee, c2);
  TypeCours m = Modele();
  m.Calendrier = c2;
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = CreerFils(pere);
  ASSERT_NE(fils, 0u);
  EXPECT_EQ(Supprimer(c2, 1).first, TTroisCodes{});
  EXPECT_TRUE(TCalendrier::Existe(base, c2));
  EXPECT_EQ(Lire(pere).Calendrier, c2);
  EXPECT_EQ(Supprimer(c2).first, TTroisCodes{});
  EXPECT_FALSE(TCalendrier::Existe(base, c2));
  EXPECT_EQ(Lire(pere).Calendrier, c1);
  EXPECT_EQ(Lire(fils).Calendrier, c1);
}

// With the base's own facade, a plain course of a calendar that owns periods takes the other
// calendar, then no calendar once the last one goes; checking only leaves it as it was.
TEST_F(CalendriersEssai, SuppressionDUnCalendrierAvecCoursSimpleParLaFacadeDeLaBase) {
  ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
  ASSERT_NE(TEmploiDuTemps::Instance(contexte, 0), nullptr);
  const std::uint32_t c1 = CalendrierEssai(base, 1), c2 = CalendrierEssai(base, 2);
  (void)Relier(periodes.Annee, c1);
  (void)Relier(periodes.Annee, c2);
  const std::uint32_t propre = Periode(21, 33), autre = Periode(1, 20);
  (void)Relier(propre, c2);
  (void)Relier(autre, c1);
  const std::uint32_t cours = CoursDuCalendrier(c2);
  ASSERT_NE(cours, 0u);

  EXPECT_EQ(Supprimer(c2, 1).first, TTroisCodes{});
  EXPECT_EQ(Lire(cours).Calendrier, c2);
  EXPECT_EQ(Supprimer(c2).first, TTroisCodes{});
  EXPECT_FALSE(TCalendrier::Existe(base, c2));
  EXPECT_FALSE(TablePeriodes(base)->Existe(propre));
  EXPECT_EQ(Lire(cours).Calendrier, c1);

  EXPECT_EQ(Supprimer(c1).first, TTroisCodes{});
  EXPECT_EQ(TCalendrier::Nombre(base), 0u);
  EXPECT_EQ(Lire(cours).Calendrier, 0u);
}

// The calendar order through the facade: refusals for a missing course and a child, the
// default refusal for a calendar that does not exist; on the wire the calendar is its ident,
// and an ident that names nothing is an invalid argument, never "no calendar".
TEST_F(CalendriersEssai, CalendrierDesCoursParLaFacade) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  const std::uint32_t c1 = CalendrierEssai(base, 1);
  const std::uint32_t simple = CoursDuCalendrier(0);
  TypeCours m = Modele();
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = CreerFils(pere);
  EXPECT_EQ(edt->CalendrierCours(std::vector<std::uint32_t>{simple, 999, fils, pere, 998}, c1),
            (TypeRefusMultiple{{1, 2}, {5, 1}}));
  EXPECT_EQ(Lire(simple).Calendrier, c1);
  EXPECT_EQ(Lire(fils).Calendrier, c1);  // with its father
  EXPECT_EQ(edt->CalendrierCours(std::vector<std::uint32_t>{simple}, c1 + 50), TEmploiDuTemps::RefusParDefaut());
  EXPECT_TRUE(edt->DernierResultat());
  EXPECT_EQ(Lire(simple).Calendrier, c1);
  EXPECT_EQ(edt->RemplacerCalendrierCours(c1, 0), TypeRefusMultiple{});
  EXPECT_EQ(Lire(simple).Calendrier, 0u);
  EXPECT_EQ(Lire(pere).Calendrier, 0u);

  // The wire.
  auto ordre = CreerPossede<TOrdreCalendrierCours>(&contexte, 0u, std::vector<std::uint32_t>{simple}, c1);
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeRequete(f.get());
  std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  ASSERT_GE(octets.size(), 4u);
  const std::uint32_t ident = TCalendrier::GetIdent(base, c1);
  EXPECT_EQ(std::vector<std::uint8_t>(octets.end() - 4, octets.end()),
            (std::vector<std::uint8_t>{static_cast<std::uint8_t>(ident), static_cast<std::uint8_t>(ident >> 8),
                                       static_cast<std::uint8_t>(ident >> 16), static_cast<std::uint8_t>(ident >> 24)}));
  auto lire = [&](const std::vector<std::uint8_t>& o) {
    auto g = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(o), &contexte, true);
    auto lu = CreerPossede<TOrdreCalendrierCours>();
    lu->DeserialiserModeRequete(g.get());
    return lu;
  };
  EXPECT_EQ(lire(octets)->Calendrier, c1);
  auto mauvais = CreerPossede<TOrdreCalendrierCours>(&contexte, 0u, std::vector<std::uint32_t>{simple}, c1 + 50);
  auto h = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  EXPECT_THROW(mauvais->SerialiserModeRequete(h.get()), ESerialisationReferenceInvalide);
  octets[octets.size() - 1] = 0x7F;  // an ident that names nothing
  auto inconnu = lire(octets);
  EXPECT_EQ(inconnu->Calendrier, 0u);
  TResultat* r = inconnu->Traiter();
  EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(r), nullptr);
  Liberer(r);
}

}  // namespace

namespace {

// The displayed weeks as the base's calendars give them: each calendar's share of the weeks
// shown, a resource's weeks by its calendar's rank, and a course judged by whether its
// calendar admits the period.
TEST_F(CalendriersEssai, SemainesAfficheesSelonLesCalendriers) {
  ICalendriersAffiches* affiches = ServicesRemplacement(contexte, 0).Calendriers;
  ASSERT_NE(affiches, nullptr) << "the calendars' displayed weeks are not installed with the base";
  const std::uint32_t c1 = CalendrierEssai(base, 1), c2 = CalendrierEssai(base, 2);
  const std::uint32_t t1 = Periode(1, 12), t2 = Periode(13, 33);
  for (const std::uint32_t c : {c1, c2}) (void)Relier(periodes.Annee, c);
  (void)Relier(t1, c1);
  (void)Relier(t2, c2);
  EXPECT_EQ(affiches->NombreCalendriers(), 2);
  EXPECT_EQ(affiches->CalendrierDeRang(2), c2);
  EXPECT_EQ(affiches->PeriodeAnneeComplete(), periodes.Annee);
  TypeDomaineHebdomadaire semaines;
  EXPECT_TRUE(affiches->SemainesDePeriode(t2, semaines));
  EXPECT_EQ(semaines, Semaines(13, 33));
  EXPECT_FALSE(affiches->SemainesDePeriode(t2 + 100, semaines));

  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  d.Domaine = Semaines(1, 20);
  CalculerDomainesDesCalendriers(contexte, 0);
  EXPECT_EQ(d.ParCalendrier[1], Semaines(1, 12));
  EXPECT_EQ(d.ParCalendrier[2], Semaines(13, 20));
  const std::uint32_t classe = Classe(c2);
  EXPECT_EQ(DomaineAfficheDeRessource(contexte, 0, 2, classe), Semaines(13, 20));
  EXPECT_EQ(DomaineAfficheDeRessource(contexte, 0, 0, 1), d.ParCalendrier[0]);  // a teacher: no calendar

  const std::uint32_t du1 = CoursDuCalendrier(c1), du2 = CoursDuCalendrier(c2), sans = CoursDuCalendrier(0);
  RecalculerDansDomaineDesCours(contexte, 0, t2);
  const auto dans = [&](std::uint32_t cours) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(base, cours, c));
    return c.DansDomaine != 0;
  };
  EXPECT_FALSE(dans(du1));  // its calendar does not have the period
  EXPECT_TRUE(dans(du2));
  EXPECT_TRUE(dans(sans));
  EXPECT_TRUE(affiches->CalendrierAdmetPeriode(c1, periodes.Annee));
}

}  // namespace
