// Modification dates of resources and publications: one record per resource and kind, the
// genre byte without its high bit, "now" from the base context's clock, the out-of-date test
// week by week, the older layout without calendar, the merge onto an existing publication and
// the drawing of the state in a list cell.
#include <gtest/gtest.h>

#include <cmath>

#include "containers/ArraysValeurs.h"
#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/FauxClasses.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsFamilles.h"
#include "model/OutilsFusion.h"
#include "model/OutilsProfesseurs.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/Publications.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

namespace {
constexpr std::array publicationsEssaiChamps{
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 4),
};
constinit const TGenreTable GenreElevePublicationsEssai{.Nom = "ELEVE", .ClasseTable = "TNetEleveEssai",
                                                         .Module = 932, .TailleMemoire = sizeof(TypeNombreEssai),
                                                         .TailleReseau = 8, .Champs = publicationsEssaiChamps};

class PublicationsBaseVersion1302 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", 13, 0, 2, 0); }
};

// Records what is drawn.
struct TCanevasEnregistreur : ICanevasPublication {
  std::vector<std::string> Traces;
  void Remplir(std::int32_t g, std::int32_t h, std::int32_t d, std::int32_t b, bool selectionne) override {
    Traces.push_back("Remplir " + std::to_string(g) + "," + std::to_string(h) + "," + std::to_string(d) + "," +
                     std::to_string(b) + (selectionne ? " selection" : ""));
  }
  void TailleImage(const std::string&, std::int32_t& largeur, std::int32_t& hauteur) override {
    largeur = 16;
    hauteur = 10;
  }
  void DessinerImage(const std::string& nom, std::int32_t x, std::int32_t y) override {
    Traces.push_back(nom + " " + std::to_string(x) + "," + std::to_string(y));
  }
};
}  // namespace

class Publications : public BaseFamillesEssai {
 protected:
  void SetUp() override {
    if (GenreParNom(GenreElevePublicationsEssai.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreElevePublicationsEssai));
    }
    BaseFamillesEssai::SetUp();
  }
  static TypeDomaineHebdomadaire Semaines(std::int32_t de, std::int32_t a) {
    return TypeDomaineHebdomadaire::Intervalle(de, a);
  }
  std::uint32_t Publier(std::uint32_t prof, std::uint8_t genrePublication, std::uint32_t calendrier,
                        const TypeDomaineHebdomadaire& semaines, double date) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPublication(base, GenreExProfesseur, prof, genrePublication, calendrier, semaines, date, &r))
        << TexteResultat(r);
    Liberer(r);
    return ChercherPublication(base, genrePublication, GenreExProfesseur, prof, calendrier);
  }
  std::uint32_t Modifier(std::uint32_t prof, const TypeDomaineHebdomadaire& semaines) {
    TResultatParCode* r = nullptr;
    const std::uint32_t n = ChercherModificationRessource(base, 0, GenreExProfesseur, prof);
    if (n != 0) {
      EXPECT_TRUE(ModifierDatesModificationRessource(base, n, semaines, &r)) << TexteResultat(r);
    } else {
      EXPECT_TRUE(CreerModificationRessource(base, GenreExProfesseur, prof, 0, semaines, &r)) << TexteResultat(r);
    }
    Liberer(r);
    return ChercherModificationRessource(base, 0, GenreExProfesseur, prof);
  }
};

// One record per resource and kind (37 with the first one's ident); genre 130 is genre 2;
// the label of genre 7 is empty; the weeks given take the clock's time.
TEST_F(Publications, ModificationDatesPerResourceAndKind) {
  const std::uint32_t classe = Ressource(GenreClasse);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerModificationRessource(base, 130, classe, 0, Semaines(2, 3), &r)) << TexteResultat(r);
  const std::uint32_t n = ChercherModificationRessource(base, 0, GenreExClasse, classe);
  ASSERT_NE(n, 0u);
  TypeModificationRessource m;
  ASSERT_TRUE(LireModificationRessource(base, n, m));
  EXPECT_EQ(m.GenreRessource, GenreExClasse);
  EXPECT_EQ(m.Dates[0], 0.0);
  EXPECT_EQ(m.Dates[1], maintenant);
  EXPECT_EQ(m.Dates[2], maintenant);
  EXPECT_FALSE(CreerModificationRessource(base, GenreExClasse, classe, 0, Semaines(1, 1), &r));
  EXPECT_EQ(Code(r), std::make_pair(37u, m.Ident));
  EXPECT_TRUE(CreerModificationRessource(base, GenreExClasse, classe, 1, Semaines(1, 1), &r)) << TexteResultat(r);
  EXPECT_FALSE(CreerModificationRessource(base, GenreExClasse, 99, 0, Semaines(1, 1), &r));
  EXPECT_EQ(Code(r), std::make_pair(43u, 99u));

  EXPECT_TRUE(GenresRessourcesEx.Existe(base, 130, classe));
  EXPECT_EQ(GenresRessourcesEx.Ident(base, 130, classe), GenresRessourcesEx.Ident(base, GenreExClasse, classe));
  EXPECT_EQ(GenresRessourcesEx.Libelle(7), "");
  EXPECT_EQ(GenresRessourcesEx.Table(base, 7), nullptr);
  EXPECT_FALSE(GenresRessourcesEx.Existe(base, 7, classe));
  EXPECT_EQ(GenresFamilles.Table(base, 0), nullptr);
  EXPECT_EQ(GenresFamilles.Table(base, 8), nullptr);

  maintenant += 1;
  ASSERT_TRUE(ModifierDatesModificationRessource(base, n, Semaines(3, 4), &r)) << TexteResultat(r);
  ASSERT_TRUE(LireModificationRessource(base, n, m));
  EXPECT_EQ(m.Dates[1], maintenant - 1);
  EXPECT_EQ(m.Dates[2], maintenant);
  EXPECT_EQ(m.Dates[3], maintenant);
}

// Out of date: never published; published before a modification; not when both fall at the
// same instant.
TEST_F(Publications, OutOfDateWeekByWeek) {
  const std::uint32_t prof = Ressource(GenreProfesseur);
  EXPECT_TRUE(PublicationPerimee(base, GenreExProfesseur, prof, PublicationImpression, Semaines(1, 52), 0));
  (void)Modifier(prof, Semaines(1, 52));
  (void)Publier(prof, PublicationImpression, 0, Semaines(1, 52), HUGE_VAL);  // the same instant
  EXPECT_FALSE(PublicationPerimee(base, GenreExProfesseur, prof, PublicationImpression, Semaines(1, 52), 0));
  maintenant += 0.25;
  (void)Modifier(prof, Semaines(5, 5));
  EXPECT_TRUE(PublicationPerimee(base, GenreExProfesseur, prof, PublicationImpression, Semaines(5, 5), 0));
  EXPECT_FALSE(PublicationPerimee(base, GenreExProfesseur, prof, PublicationImpression, Semaines(1, 4), 0));

  TCanevasEnregistreur canevas;
  DessinerEtatPublication(base, GenreExProfesseur, prof, PublicationImpression, Semaines(4, 6), 0, canevas, 10, 20,
                          50, 40, true);
  EXPECT_EQ(canevas.Traces, (std::vector<std::string>{"Remplir 10,20,50,40 selection", "ImprimanteRouge 22,25"}));
  canevas.Traces.clear();
  DessinerEtatPublication(base, GenreExProfesseur, prof, PublicationImpression, Semaines(1, 4), 0, canevas, 0, 0, 8,
                          8, false);
  EXPECT_EQ(canevas.Traces, std::vector<std::string>{"Remplir 0,0,8,8"});
}

// Creation checks (43, 18, 37; another calendar is another publication); setting weeks 1 to 3
// leaves the other 49; plus infinity is the clock's time; a date not a number is refused.
TEST_F(Publications, CreationAndDates) {
  const std::uint32_t prof = Ressource(GenreProfesseur);
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerPublication(base, GenreExProfesseur, 42, 0, 0, Semaines(1, 1), 1.0, &r));
  EXPECT_EQ(Code(r), std::make_pair(43u, 42u));
  EXPECT_FALSE(CreerPublication(base, GenreExProfesseur, prof, 0, 9, Semaines(1, 1), 1.0, &r));
  EXPECT_EQ(Code(r), std::make_pair(18u, 9u));
  const std::uint32_t n = Publier(prof, 0, 0, Semaines(1, 52), 100.0);
  EXPECT_FALSE(CreerPublication(base, GenreExProfesseur, prof, 0, 0, Semaines(1, 1), 1.0, &r));
  EXPECT_EQ(Code(r), std::make_pair(37u, n));
  EXPECT_NE(Publier(prof, 0, calendrier, Semaines(1, 1), 1.0), 0u);
  EXPECT_FALSE(CreerPublication(base, GenreExProfesseur, prof, 1, 0, Semaines(1, 1), std::nan(""), &r));
  EXPECT_EQ(Code(r), std::make_pair(5u, NumeroAucun));
  EXPECT_FALSE(ModifierDatesPublication(base, n, Semaines(1, 1), -HUGE_VAL, &r));
  EXPECT_EQ(Code(r), std::make_pair(4u, n));

  ASSERT_TRUE(ModifierDatesPublication(base, n, Semaines(1, 3), HUGE_VAL, &r)) << TexteResultat(r);
  TypePublication p;
  ASSERT_TRUE(LirePublication(base, n, p));
  for (std::size_t i = 0; i < NombreSemainesDates; ++i) EXPECT_EQ(p.Dates[i], i < 3 ? maintenant : 100.0) << i;
}

// A base before 13.0.3 keeps no calendar: its publications load with none.
TEST_F(Publications, OlderBasesHaveNoCalendar) {
  EXPECT_EQ(ClassePourEntete(GenrePublication, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 2, 0)),
            "TNetPublicationAvant1303");
  EXPECT_EQ(ClassePourEntete(GenrePublication, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 3, 0)), "TNetPublication");
  Liberer(base);
  base = Creer<PublicationsBaseVersion1302>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  const std::uint32_t prof = Ressource(GenreProfesseur);
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  (void)Publier(prof, 0, calendrier, Semaines(2, 2), 7.0);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(TVersionLogiciel::Nouvelle("ZOK", 13, 0, 2, 0));
  base->DeclarerTablesDe(RegistreGenresTables());
  TResultat* r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  TypePublication p;
  ASSERT_TRUE(LirePublication(base, 1, p));
  EXPECT_EQ(p.Calendrier, 0u);
  EXPECT_EQ(p.Ressource, prof);
  EXPECT_EQ(p.Dates[1], 7.0);
}

// Merged onto an existing publication: the three kinds of that resource show every week
// never published.
TEST_F(Publications, MergeOntoAnExistingPublication) {
  const std::uint32_t prof = Ressource(GenreProfesseur);
  (void)Publier(prof, PublicationImpression, 0, Semaines(1, 52), 5.0);
  (void)Publier(prof, PublicationHTML, 0, Semaines(1, 52), 5.0);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  std::uint32_t n = AjouterProfesseurDans(autre);
  TypePublication p;
  p.Ressource = n;
  p.Dates[0] = 9.0;
  ASSERT_EQ(TableDuGenre(autre, GenrePublication.Nom)->Creer(&p, n), nullptr);

  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(TablePublication(base), TableDuGenre(autre, GenrePublication.Nom), parametres.get());
  TResultat* r = nullptr;
  parametres->TransfererResultat(r);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  for (std::uint8_t k = 0; k < NombreGenresPublication; ++k) {
    TypePublication lue;
    ASSERT_TRUE(LirePublication(base, ChercherPublication(base, k, GenreExProfesseur, prof, 0), lue)) << int(k);
    for (double d : lue.Dates) EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(PublicationPerimee(base, GenreExProfesseur, prof, k, Semaines(1, 52), 0));
  }
  Liberer(autre);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The orders travel with the resource as its ident in the table of its genre; the array order
// of dates hands its weeks and date to each element; in check-only mode nothing is written.
TEST_F(Publications, OrdersTravelAndArraysSetDates) {
  const std::uint32_t premier = Ressource(GenreProfesseur);
  (void)Ressource(GenreProfesseur);
  ASSERT_EQ(Table(GenresRessourcesEssai[GenreProfesseur])->Detruire(premier), nullptr);
  const std::uint32_t prof = Ressource(GenreProfesseur);  // number 1 again, ident 3
  ASSERT_EQ(prof, premier);
  TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenrePublication, "TOrdreCreerPublication", TablePublication(base), 0));
  o->SetCardinal(0, GenreExProfesseur);
  o->SetCardinal(1, prof);
  o->SetCardinal(2, PublicationHTML);
  o->SetInt64(4, TMethodesDomaine::VersInt64(Semaines(1, 2)));
  o->SetReel(5, 12.0);
  TPossede<TOrdreDBReseauModal> lu = Voyage(o.get());
  EXPECT_FALSE(lu->GetErreurConversion());
  EXPECT_EQ(lu->GetCardinal(1), prof);
  EXPECT_EQ(TMethodesDomaine::DepuisInt64(lu->GetInt64(4)), Semaines(1, 2));
  EXPECT_EQ(lu->GetReel(5), 12.0);
  TResultatParCode* r = nullptr;
  const std::uint32_t a = Publier(prof, PublicationHTML, 0, Semaines(1, 2), 12.0);
  const std::uint32_t b = Publier(prof, PublicationImpression, 0, Semaines(1, 1), 1.0);

  for (std::uint8_t mode : {1, 0}) {
    TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());  // left holding the failed ones
    tableau->Ajouter(a);
    tableau->Ajouter(b);
    TOrdreDBReseauModal* t = CreerOrdreGenre(GenrePublication, "TOrdreModifierDatesPublicationTableauPublications",
                                             TablePublication(base), mode, tableau.get());
    t->SetInt64(0, TMethodesDomaine::VersInt64(Semaines(2, 3)));
    t->SetReel(1, 20.0);
    ASSERT_TRUE(ExecuterOrdreGenre(t, &r)) << TexteResultat(r);
    TypePublication pa, pb;
    ASSERT_TRUE(LirePublication(base, a, pa));
    ASSERT_TRUE(LirePublication(base, b, pb));
    EXPECT_EQ(pa.Dates[0], 12.0);
    EXPECT_EQ(pa.Dates[1], mode == 1 ? 12.0 : 20.0);
    EXPECT_EQ(pb.Dates[2], mode == 1 ? 0.0 : 20.0);
  }
}

}  // namespace brevanor::test

namespace brevanor::test {

// A pupil's publication is out of date when its class or one of its class parts was modified
// after it (the class services give them; without them the pupil stands alone); the flag of
// the lists reads the current resource of the genre.
TEST_F(Publications, PupilOverItsResourcesAndTheListFlag) {
  const std::uint32_t eleve = AjouterNombre(GenreElevePublicationsEssai, 1);
  const std::uint32_t classe = Ressource(GenreClasse);
  const std::uint32_t partie = Ressource(GenrePartieDeClasse);
  TFaussesClasses classes;
  classes.Eleves[eleve] = {classe, {partie}};
  classes.Courants[GenreExEleve] = eleve;
  ServicesClasses(contexte, base->GetNumero()).Classes = &classes;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPublication(base, GenreExEleve, eleve, PublicationImpression, 0, Semaines(1, 52), HUGE_VAL, &r))
      << TexteResultat(r);
  EXPECT_TRUE(PublicationAJour(base, GenreExEleve, Semaines(1, 52)));
  maintenant += 1;
  ASSERT_TRUE(CreerModificationRessource(base, GenreExClasse, classe, 0, Semaines(3, 3), &r)) << TexteResultat(r);
  ASSERT_TRUE(CreerModificationRessource(base, GenreExPartieDeClasse, partie, 0, Semaines(7, 7), &r))
      << TexteResultat(r);
  EXPECT_TRUE(PublicationPerimee(base, GenreExEleve, eleve, PublicationImpression, Semaines(3, 3), 0));
  EXPECT_TRUE(PublicationPerimee(base, GenreExEleve, eleve, PublicationImpression, Semaines(7, 7), 0));
  EXPECT_FALSE(PublicationPerimee(base, GenreExEleve, eleve, PublicationImpression, Semaines(4, 6), 0));
  EXPECT_FALSE(PublicationAJour(base, GenreExEleve, Semaines(1, 52)));
  EXPECT_TRUE(PublicationAJour(base, GenreExEleve, Semaines(4, 6)));
  classes.Courants[GenreExEleve] = 0;  // no current pupil: never published
  EXPECT_FALSE(PublicationAJour(base, GenreExEleve, Semaines(4, 6)));

  ServicesClasses(contexte, base->GetNumero()) = {};
  EXPECT_FALSE(PublicationPerimee(base, GenreExEleve, eleve, PublicationImpression, Semaines(1, 52), 0));
}

// One growable array per extended genre, reached with or without the high bit; none beyond.
TEST_F(Publications, ArraysPerExtendedGenre) {
  TTableauxRessourcesEx tableaux;
  tableaux.Tableau(GenreExSalle)->Ajouter(5);
  EXPECT_EQ(tableaux.Tableau(GenreExSalle | 0x80), tableaux.Tableau(GenreExSalle));
  EXPECT_EQ(tableaux.Tableau(GenreExSalle)->NombreElements(), 1);
  EXPECT_EQ(tableaux.Tableau(GenreExClasse)->NombreElements(), 0);
  EXPECT_NE(tableaux.Tableau(GenreExProfesseur), tableaux.Tableau(GenreExResponsable));
  EXPECT_EQ(tableaux.Tableau(NombreGenresRessourcesEx), nullptr);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The dump names both genres by their captions.
TEST_F(Publications, DumpShowsCaptions) {
  const std::uint32_t prof = Ressource(GenreProfesseur);
  const std::uint32_t n = Publier(prof, PublicationActualiseHTML, 0, Semaines(1, 1), 3.0);
  EXPECT_EQ(DecrireArticle(TablePublication(base), n, 0b111000),
            "Publication : GenreRessource = 'Professeur'; Ressource = " + std::to_string(prof) +
                "; GenrePublication = 'Actualise HTML';");
}

}  // namespace brevanor::test

namespace brevanor::test {

// Making a resource published: a missing kind is created with the weeks and the date, an
// existing one only re-dated on the weeks (its other weeks kept), in check-only mode nothing.
TEST_F(Publications, PublishingAResourceCreatesOrReDates) {
  const std::uint32_t prof = Ressource(GenreProfesseur);
  const std::uint32_t html = Publier(prof, PublicationHTML, 0, Semaines(1, 52), 3.0);
  const std::uint8_t deux = (1u << PublicationImpression) | (1u << PublicationHTML);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(PublierRessource(base, GenreExProfesseur, prof, deux, 0, Semaines(4, 5), 9.0, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(ChercherPublication(base, PublicationImpression, GenreExProfesseur, prof, 0), 0u);
  ASSERT_TRUE(PublierRessource(base, GenreExProfesseur, prof, deux, 0, Semaines(4, 5), 9.0, &r)) << TexteResultat(r);
  TypePublication p;
  ASSERT_TRUE(LirePublication(base, html, p));
  EXPECT_EQ(p.Dates[2], 3.0);
  EXPECT_EQ(p.Dates[3], 9.0);
  EXPECT_EQ(p.Dates[4], 9.0);
  const std::uint32_t impression = ChercherPublication(base, PublicationImpression, GenreExProfesseur, prof, 0);
  ASSERT_TRUE(LirePublication(base, impression, p));
  EXPECT_EQ(p.Dates[2], 0.0);
  EXPECT_EQ(p.Dates[3], 9.0);
  EXPECT_EQ(Table(GenrePublication)->NombreArticles(), 2u);
  // The current publication's procedures.
  ASSERT_TRUE(TypeQo::AllerA(TablePublication(base)->Curseur(), html));
  ASSERT_TRUE(ModifierDatesPublicationCourante(base, Semaines(1, 1), 4.0, &r)) << TexteResultat(r);
  ASSERT_TRUE(LirePublication(base, html, p));
  EXPECT_EQ(p.Dates[0], 4.0);
  ASSERT_TRUE(SupprimerPublicationCourante(base, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(Table(GenrePublication)->Existe(html));
}

// Re-dating by calendar: calendar 0 takes only the publications without calendar, of the kinds
// asked; the upkeep of periods re-dates the calendar's HTML publications once when both
// differences are equal, and the other sets only when they differ.
TEST_F(Publications, ReDatingByCalendarAndThePeriodsUpkeep) {
  const std::uint32_t prof = Ressource(GenreProfesseur);
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  struct TPubEssai {
    std::uint8_t Genre;
    std::uint32_t Calendrier;
    std::uint32_t Numero = 0;
  };
  std::vector<TPubEssai> pubs{{PublicationImpression, 0}, {PublicationHTML, 0}, {PublicationActualiseHTML, 0},
                              {PublicationImpression, calendrier}, {PublicationHTML, calendrier}};
  const auto toutPublier = [&] {
    for (TPubEssai& p : pubs) {
      if (p.Numero == 0) p.Numero = Publier(prof, p.Genre, p.Calendrier, Semaines(1, 52), 5.0);
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(ModifierDatesPublication(base, p.Numero, Semaines(1, 52), 5.0, &r)) << TexteResultat(r);
    }
  };
  // The publications whose week 10 (or week 20) lost its date.
  const auto perdues = [&](std::int32_t semaine) {
    std::vector<std::uint32_t> n;
    for (const TPubEssai& p : pubs) {
      TypePublication lu;
      EXPECT_TRUE(LirePublication(base, p.Numero, lu));
      if (lu.Dates[semaine - 1] == 0) n.push_back(p.Numero);
    }
    return n;
  };
  toutPublier();
  ASSERT_TRUE(RedaterPublicationsDeCalendrier(base, 0, (1u << PublicationImpression) | (1u << PublicationHTML),
                                              Semaines(10, 10)));
  EXPECT_EQ(perdues(10), (std::vector<std::uint32_t>{pubs[0].Numero, pubs[1].Numero}));
  toutPublier();
  const TypeDomaineHebdomadaire a = Semaines(1, 9), b = Semaines(1, 10);  // E = week 10
  MettreAJourPublicationsDePeriodes(base, calendrier, a, b, b, a, 1);
  EXPECT_EQ(perdues(10), std::vector<std::uint32_t>{});
  MettreAJourPublicationsDePeriodes(base, calendrier, a, b, b, a);  // F = E
  EXPECT_EQ(perdues(10), (std::vector<std::uint32_t>{pubs[2].Numero, pubs[4].Numero}));
  toutPublier();
  const TypeDomaineHebdomadaire c = Semaines(1, 20), d = Semaines(1, 19);  // F = week 20
  MettreAJourPublicationsDePeriodes(base, calendrier, a, TypeDomaineHebdomadaire{}, c, d);
  // B empty: E = A, so week 5 also; the HTML ones without calendar too.
  EXPECT_EQ(perdues(5), (std::vector<std::uint32_t>{pubs[1].Numero, pubs[2].Numero, pubs[4].Numero}));
  EXPECT_EQ(perdues(20), (std::vector<std::uint32_t>{pubs[0].Numero, pubs[2].Numero, pubs[4].Numero}));
}

}  // namespace brevanor::test
