// Participant unavailabilities: the addition and removal orders keeping a participant's runs
// neither overlapping nor touching (mode 1 only checking), their refusals, the selections of the
// session grid, the shift of a session's start in signed arithmetic, the change of participant,
// the checks of overlapping runs and of runs past their session, the counts and the stored
// record.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsVerification.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ImportIndisponibilites.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/JoursOuvres.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetQo.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

using P = TPlagePlaces;
using Plages = std::vector<TPlagePlaces>;
constexpr std::uint32_t M = ModuleIndisponibiliteParticipantConseil;

class IndisponibilitesParticipantEssai : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    InitialiserAutresParticipantsConseil();
    BasePersonnesEssai::SetUp();
    ASSERT_EQ(GenreParNom(GenreIndisponibiliteParticipantConseil.Nom), &GenreIndisponibiliteParticipantConseil) << DefautDeclaration(GenreIndisponibiliteParticipantConseil);
    ASSERT_NE(TIndisponibiliteParticipantConseil::Table(base), nullptr);
    session = SessionConseilEssai(47000, 40);
    professeur = Professeur("Morel", "Luc");
  }
  Plages Runs(std::uint8_t genre = GPC_Professeur, std::uint32_t participant = 0) {
    return TIndisponibiliteParticipantConseil::PlagesDeParticipantDansSession(
        base, genre, participant != 0 ? participant : professeur, session);
  }
  TTroisCodes Ajouter(P p, std::uint8_t mode = 0, std::uint8_t genre = GPC_Professeur, std::uint32_t participant = 0,
                      std::uint32_t s = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(AjouterIndisponibiliteAuParticipantConseil(base, s != 0 ? s : session, genre,
                                                                       participant != 0 ? participant : professeur,
                                                                       p.Debut, p.Fin, &r, mode),
                           r);
  }
  TTroisCodes Enlever(P p, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(
        EnleverIndisponibiliteAuParticipantConseil(base, session, GPC_Professeur, professeur, p.Debut, p.Fin, &r, mode),
        r);
  }
  std::uint32_t Ecrite(P p, std::uint8_t genre = GPC_Professeur) {
    TypeIndisponibiliteParticipantConseil a;
    a.SessionConseil = session;
    a.GenreParticipant = genre;
    a.ParticipantConseil = professeur;
    a.PlaceDebut = p.Debut;
    a.PlaceFin = p.Fin;
    return BasePersonnesEssai::Ajouter(GenreIndisponibiliteParticipantConseil, &a);
  }
  std::vector<std::uint32_t> Numeros() {
    return TIndisponibiliteParticipantConseil::DeParticipantDansSession(base, GPC_Professeur, professeur, session);
  }
  void Vider() {
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(SupprimerTableauIndisponibilitesParticipantConseil(base, Numeros(), &r), r),
              TTroisCodes{});
  }
  std::uint32_t session = 0, professeur = 0;
};

// Additions join what they overlap or touch, whatever their order; inside a run nothing
// changes; checking only leaves the runs; another genre's person of the same number keeps his.
TEST_F(IndisponibilitesParticipantEssai, AdditionsKeepRunsApart) {
  struct Cas {
    Plages Avant;
    P Ajout;
    Plages Apres;
  };
  for (const Cas& c : {Cas{{{10, 12}}, {13, 15}, {{10, 15}}}, Cas{{{13, 15}}, {10, 12}, {{10, 15}}},
                       Cas{{{6, 7}, {9, 12}}, {5, 20}, {{5, 20}}}, Cas{{{0, 2}, {6, 9}}, {3, 5}, {{0, 9}}},
                       Cas{{{3, 9}}, {4, 5}, {{3, 9}}}, Cas{{}, {4, 4}, {{4, 4}}}}) {
    SCOPED_TRACE(c.Ajout.Debut);
    Vider();
    for (const P& p : c.Avant) ASSERT_EQ(Ajouter(p), TTroisCodes{});
    ASSERT_EQ(Ajouter(c.Ajout, 1), TTroisCodes{});
    EXPECT_EQ(Runs().size(), c.Avant.size());
    ASSERT_EQ(Ajouter(c.Ajout), TTroisCodes{});
    EXPECT_EQ(Runs(), c.Apres);
  }
  (void)Ecrite({30, 31}, GPC_Autre);
  ASSERT_EQ(Ajouter({32, 33}), TTroisCodes{});
  EXPECT_EQ(Runs(GPC_Autre), (Plages{{30, 31}}));
}

// Removals leave the parts outside them; one that meets nothing, or checks only, changes nothing.
TEST_F(IndisponibilitesParticipantEssai, RemovalsLeaveThePieces) {
  ASSERT_EQ(Ajouter({3, 9}), TTroisCodes{});
  ASSERT_EQ(Enlever({5, 6}, 1), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{3, 9}}));
  ASSERT_EQ(Enlever({5, 6}), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{3, 4}, {7, 9}}));
  ASSERT_EQ(Enlever({20, 25}), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{3, 4}, {7, 9}}));
  ASSERT_EQ(Enlever({1, 20}), TTroisCodes{});
  EXPECT_EQ(Runs(), Plages{});
}

// A session or a participant that does not exist, or a genre of 5 or more, refuses the order and
// the selection, which then writes nothing.
TEST_F(IndisponibilitesParticipantEssai, RefusalsOfTheRunOrders) {
  EXPECT_EQ(Ajouter({1, 2}, 0, GPC_Professeur, 0, session + 100), (TTroisCodes{M, 58, session + 100}));
  EXPECT_EQ(Ajouter({1, 2}, 0, GPC_Professeur, professeur + 100), (TTroisCodes{M, 57, professeur + 100}));
  EXPECT_EQ(Ajouter({1, 2}, 0, 5, professeur), (TTroisCodes{M, 57, professeur}));
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(
                AjouterIndisponibilitesSelection(base, session, GPC_Professeur, professeur + 100, 8, 0, 2, 1, 2, &r), r),
            (TTroisCodes{M, 57, professeur + 100}));
  EXPECT_EQ(TIndisponibiliteParticipantConseil::Table(base)->NombreArticles(), 0u);
}

// A selection over whole days is one run; rows of days one run a day; each selection is one
// transaction.
TEST_F(IndisponibilitesParticipantEssai, SelectionsOfTheSessionGrid) {
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(AjouterIndisponibilitesSelection(base, session, GPC_Professeur, professeur, 8, 1, 3, 0, 7, &r),
                            r),
            TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{8, 31}}));
  ASSERT_EQ(CodesApresAppel(EnleverIndisponibilitesSelection(base, session, GPC_Professeur, professeur, 8, 1, 3, 0, 7, &r),
                            r),
            TTroisCodes{});
  EXPECT_EQ(Runs(), Plages{});
  ASSERT_EQ(CodesApresAppel(AjouterIndisponibilitesSelection(base, session, GPC_Professeur, professeur, 8, 1, 3, 2, 4, &r),
                            r),
            TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{10, 12}, {18, 20}, {26, 28}}));
  EXPECT_EQ(TIndisponibiliteParticipantConseil::CompterPlaces(base, session, GPC_Professeur, professeur), 9u);
  const std::vector<bool> marques =
      TIndisponibiliteParticipantConseil::MarquerPlaces(base, session, GPC_Professeur, professeur);
  ASSERT_EQ(marques.size(), 40u);
  EXPECT_TRUE(marques[10] && marques[28]);
  EXPECT_FALSE(marques[13] || marques[29]);
}

// A session starting later moves the runs back in signed arithmetic: a run wholly before the
// new start goes, a straddling one starts at 0; an earlier start moves them on.
TEST_F(IndisponibilitesParticipantEssai, ShiftOfTheSessionStart) {
  const std::uint32_t apres = Ecrite({10, 12});
  const std::uint32_t chevauche = Ecrite({3, 9});
  const std::uint32_t avant = Ecrite({2, 5});
  const auto lue = [&](std::uint32_t n) {
    TypeIndisponibiliteParticipantConseil a;
    EXPECT_TRUE(TIndisponibiliteParticipantConseil::LireArticle(base, n, a));
    return P{a.PlaceDebut, a.PlaceFin};
  };
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(DecalerTableauIndispoParticipantSurModification(base, {apres, chevauche, avant}, 0, 8, &r, 0),
                            r),
            TTroisCodes{});
  EXPECT_EQ(lue(apres), (P{10, 12}));
  ASSERT_EQ(CodesApresAppel(DecalerTableauIndispoParticipantSurModification(base, {apres, chevauche, avant}, 1, 8, &r, 0),
                            r),
            TTroisCodes{});
  EXPECT_EQ(lue(apres), (P{2, 4}));
  EXPECT_EQ(lue(chevauche), (P{0, 1}));
  EXPECT_FALSE(TIndisponibiliteParticipantConseil::Table(base)->Existe(avant));
  ASSERT_EQ(CodesApresAppel(DecalerTableauIndispoParticipantSurModification(base, {apres}, -2, 8, &r, 0), r),
            TTroisCodes{});
  EXPECT_EQ(lue(apres), (P{18, 20}));
}

// Another participant: 0, a genre of 5 or more, or one that does not exist answers 11.
TEST_F(IndisponibilitesParticipantEssai, ChangeOfParticipant) {
  const std::uint32_t n = Ecrite({1, 2});
  const std::uint32_t autre = Professeur("Noir", "Eve");
  TResultatParCode* r = nullptr;
  for (const auto& [genre, participant] :
       std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GPC_Professeur, 0}, {5, autre}, {GPC_Professeur, 999}}) {
    EXPECT_EQ(CodesApresAppel(ModifierParticipantIndisponibiliteParticipantConseil(base, n, genre, participant, &r), r),
              (TTroisCodes{M, 11, participant}));
  }
  ASSERT_EQ(CodesApresAppel(ModifierParticipantIndisponibiliteParticipantConseil(base, n, GPC_Professeur, autre, &r), r),
            TTroisCodes{});
  EXPECT_EQ(Runs(GPC_Professeur, autre), (Plages{{1, 2}}));
}

// [2, 5] and [4, 9] fail the duplicate check and become [2, 9]; touching runs do not fail it. A
// run straddling the session's end ends at its last place; one past it, or ending before it
// starts, goes.
TEST_F(IndisponibilitesParticipantEssai, ChecksOfDuplicatesAndOfTheSession) {
  TNetGenre* t = TIndisponibiliteParticipantConseil::Table(base);
  (void)Ecrite({2, 5});
  (void)Ecrite({4, 9});
  (void)Ecrite({10, 12});
  std::string texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("Il existe des doublons pour la disponibilite de participant de session conseil"),
            std::string::npos)
      << texte;
  // The checks one at a time stop at the first that finds a fault, here the duplicates.
  auto options = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecMessage), false);
  TErreur* e = nullptr;
  EXPECT_FALSE(VerifierIndisponibilitesParticipants(base, options.get(), &e));
  ASSERT_NE(e, nullptr);
  EXPECT_NE(e->Message().find("doublons"), std::string::npos) << e->Message();
  Liberer(e);
  (void)VerifierTableGenre(t, true);
  EXPECT_EQ(Runs(), (Plages{{2, 9}, {10, 12}}));
  EXPECT_EQ(VerifierTableGenre(t, false), "");
  EXPECT_TRUE(VerifierIndisponibilitesParticipants(base, options.get()));

  Vider();
  (void)Ecrite({30, 50});
  const std::uint32_t passee = Ecrite({40, 45});
  const std::uint32_t inversee = Ecrite({7, 3});
  texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("Débordement de session dans IndisponibiliteParticipantConseil"), std::string::npos) << texte;
  (void)VerifierTableGenre(t, true);
  EXPECT_EQ(Runs(), (Plages{{30, 39}}));
  EXPECT_FALSE(t->Existe(passee));
  EXPECT_FALSE(t->Existe(inversee));
}

// A session deleted takes its participants' unavailabilities; the stored record holds idents.
TEST_F(IndisponibilitesParticipantEssai, StoredRecordAndTheSessionsDeletion) {
  const std::uint32_t n = Ecrite({6, 7});
  TypeIndisponibiliteParticipantConseil a;
  ASSERT_TRUE(TIndisponibiliteParticipantConseil::LireArticle(base, n, a));
  std::array<std::uint8_t, 24> reseau{};
  ASSERT_TRUE(ConvertirVersReseau(GenreIndisponibiliteParticipantConseil, base, &a, reseau.data()));
  std::uint32_t identSession = 0, debut = 0, identProfesseur = 0;
  std::memcpy(&identSession, reseau.data() + 4, 4);
  std::memcpy(&debut, reseau.data() + 8, 4);
  std::memcpy(&identProfesseur, reseau.data() + 20, 4);
  EXPECT_EQ(identSession, TNetQo::IdentDeNumeroDe(TSessionConseil::Table(base), session));
  EXPECT_EQ(debut, 6u);
  EXPECT_EQ(reseau[16], GPC_Professeur);
  EXPECT_EQ(identProfesseur, TParticipantConseil::GetIdent(base, GPC_Professeur, professeur));
  std::string echec;
  reseau[16] = 9;
  TypeIndisponibiliteParticipantConseil relue;
  EXPECT_FALSE(ConvertirVersMemoire(GenreIndisponibiliteParticipantConseil, base, reseau.data(), &relue, &echec));
  EXPECT_EQ(echec, "Participant conseil inexistant");

  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(SupprimerSessionConseil(base, session, false, &r), r), TTroisCodes{});
  EXPECT_FALSE(TIndisponibiliteParticipantConseil::Table(base)->Existe(n));
}

// A merge takes a run of another base to the copy of its session when both number their places
// alike, with its participant found again; a run of a session whose copy starts on another day
// is left out.
TEST_F(IndisponibilitesParticipantEssai, MergeKeepsRunsOfSessionsNumberedAlike) {
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPeriodesSessionConseilParDefaut(source, &r));
  TypeCivilite vierge;
  (void)AjouterDans(source, GenreCivilite, &vierge);
  std::uint32_t autreSource = 0, autreIci = 0;
  ASSERT_TRUE(CreerAutreParticipantConseil(source, "Blanc", "Rose", &r, 0, &autreSource)) << TexteResultat(r);
  ASSERT_TRUE(CreerAutreParticipantConseil(base, "Blanc", "Rose", &r, 0, &autreIci)) << TexteResultat(r);
  const auto session = [&](TNetBase* b, const char* libelle, double debut) {
    TypeSessionConseil s = TSessionConseil::ArticleVierge(b);
    EcrireTexteCourt(&s.Libelle, LargeurLibelleSessionConseil, libelle);
    s.DateDebut = debut;
    s.DateFin = debut + 2;
    s.PlacesDansSession = 24;
    s.DureeParJour = 8;
    std::uint32_t cree = 0;
    EXPECT_TRUE(CreerSessionConseilSurModele(b, s, &r, 0, &cree)) << TexteResultat(r);
    return cree;
  };
  // A session copied from a Monday keeps its first day; one from a Saturday starts on Monday.
  const TGrilleSemaine grille = GrilleDeBase(base);
  ASSERT_TRUE(grille.JourOuvre(0) && !grille.JourOuvre(5) && !grille.JourOuvre(6));
  double lundi = std::floor(grille.DebutAnnee) + 7;
  while (platform::JourDeLaSemaine(lundi) != 2) lundi += 1;
  const std::uint32_t pareilleSource = session(source, "Pareille", lundi);
  const std::uint32_t autreGrilleSource = session(source, "Decalee", lundi - 2);
  const std::uint32_t ici = session(base, "Pareille", lundi);
  for (const std::uint32_t s : {pareilleSource, autreGrilleSource}) {
    TypeIndisponibiliteParticipantConseil a;
    a.SessionConseil = s;
    a.GenreParticipant = GPC_Autre;
    a.ParticipantConseil = autreSource;
    a.PlaceDebut = 3;
    a.PlaceFin = 5;
    (void)AjouterDans(source, GenreIndisponibiliteParticipantConseil, &a);
  }
  TResultat* e = FusionnerGenres(base, source,
                                 {&GenreCivilite, &GenreAutreParticipantConseil, &GenrePeriodeSessionConseil,
                                  &GenreSessionConseil, &GenreIndisponibiliteParticipantConseil});
  EXPECT_EQ(e, nullptr) << TexteResultat(e);
  Liberer(e);
  EXPECT_EQ(TIndisponibiliteParticipantConseil::Table(base)->NombreArticles(), 1u);
  const std::uint32_t pareille = TSessionConseil::Chercher(base, "Pareille_2");
  ASSERT_NE(pareille, 0u);
  EXPECT_EQ(TIndisponibiliteParticipantConseil::PlagesDeParticipantDansSession(base, GPC_Autre, autreIci, pareille),
            (Plages{{3, 5}}));
  EXPECT_TRUE(TIndisponibiliteParticipantConseil::PlagesDeParticipantDansSession(base, GPC_Autre, autreIci, ici).empty());
  Liberer(source);
}

// The council runs of a timetable run: 10 steps a day from the council day's start at step 2,
// as many council places as steps, 6 places a council day; a place is taken when any part of it
// lies under the run, the part of the timetable day past the council day is dropped, the days
// before the session's first day give nothing in its first week, and nothing lands past the
// session.
TEST(ImportIndisponibilites, CouncilRunsOfATimetableRun) {
  const TGrillesImportIndisponibilites g{.PasParJour = 10, .PasParSequence = 2, .JoursOuverts = 5, .DebutConseil = 2,
                                         .PlacesParSequence = 2, .PlacesParJour = 6, .PlacesSession = 60,
                                         .PremierJour = 0};
  TGrillesImportIndisponibilites mercredi = g, courte = g, demi = g;
  mercredi.PremierJour = 2;
  courte.PlacesSession = 20;
  demi.PlacesParSequence = 1;  // a council place is a whole sequence
  struct Cas {
    const char* nom;
    const TGrillesImportIndisponibilites& g;
    std::uint32_t debut, fin, semaine;
    Plages attendu;
  };
  const Cas cas[] = {
      {"steps 4 to 6", g, 4, 6, 0, {{2, 4}}},
      {"the whole day", g, 0, 9, 0, {{0, 5}}},
      {"past the council day's end", g, 4, 8, 0, {{2, 5}}},
      {"before the council day", g, 0, 1, 0, {}},
      {"over two days", g, 15, 23, 0, {{9, 11}, {12, 13}}},
      {"a step rounds to its place", demi, 5, 5, 0, {{1, 1}}},
      {"before the first day, first week", mercredi, 2, 3, 0, {}},
      {"before the first day, next week", mercredi, 2, 3, 1, {{18, 19}}},
      {"from before the first day, first week", mercredi, 2, 25, 0, {{0, 3}}},
      {"cut at the session's end", courte, 0, 49, 0, {{0, 5}, {6, 11}, {12, 17}, {18, 19}}},
      {"a week past the session", courte, 0, 9, 1, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(PlagesConseilDeIndisponibilite(c.g, c.debut, c.fin, c.semaine), c.attendu) << c.nom;
}

// The import over a session of two weeks starting on the school week's second day, a council
// day being the timetable day: a teacher's hard unavailability on the week's first day gives
// nothing in the first week and that day's places in the second; a soft one gives nothing; a
// second import adds nothing; a student takes his class's; a president and a student without
// class get nothing; a replacement drops the runs that the timetable does not give.
TEST_F(IndisponibilitesParticipantEssai, ImportOfTheTimetablesHardUnavailabilities) {
  const TGrilleSemaine grille = GrilleDeBase(base);
  ASSERT_TRUE(grille.JourOuvre(0) && grille.JourOuvre(1));
  const std::uint32_t P = grille.PasParJour, J = NombreJoursOuvres(grille, 7);
  double debut = std::floor(grille.DebutAnnee) + 7;
  while (TJoursOuvres::DecalageJour(grille, static_cast<std::uint32_t>(platform::JourDeLaSemaine(debut))) != 1)
    debut += 1;
  TypeSessionConseil s = TSessionConseil::ArticleVierge(base);
  EcrireTexteCourt(&s.Libelle, LargeurLibelleSessionConseil, "Import");
  s.DateDebut = debut;
  s.DateFin = debut + 12;
  s.PlaceRelativeAZoZ = 0;
  s.PlacesParSequence = grille.PasParHeure;
  s.DureeParJour = P;
  s.PlacesDansSession = static_cast<std::int32_t>(P * (2 * J - 1));
  TResultatParCode* r = nullptr;
  std::uint32_t importee = 0;
  ASSERT_TRUE(CreerSessionConseilSurModele(base, s, &r, 0, &importee)) << TexteResultat(r);
  const auto dispo = [&](std::uint8_t genreArticle, std::uint32_t article, std::uint32_t d, std::uint32_t f,
                         std::uint8_t genre) {
    TypeDisponibilite a;
    a.GenreArticle = genreArticle;
    a.NumeroArticle = article;
    a.PlaceDebut = d;
    a.PlaceFin = f;
    a.GenreDisponibilite = genre;
    a.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
    (void)BasePersonnesEssai::Ajouter(GenreDisponibilite, &a);
  };
  ASSERT_NE(TableDisponibilite(base), nullptr);
  const std::uint32_t classe = Classe("6A"), eleve = Eleve("Roux", "Ana"), sansClasse = Eleve("Vidal", "Eva");
  const std::uint32_t premierJour = (J - 1) * P;
  dispo(GA_Professeur, professeur, 0, P - 1, GD_IndisponibiliteDure);
  dispo(GA_Professeur, professeur, P, 2 * P - 1, GD_IndisponibiliteDure - 1);
  dispo(GA_Classe, classe, P + 1, P + 1, GD_IndisponibiliteDure);
  const auto importer = [&](std::uint8_t genre, std::uint32_t participant, std::uint32_t c, bool remplacer = false) {
    TResultatParCode* res = nullptr;
    return CodesApresAppel(ImporterIndisponibilitesEmploiDuTemps(base, importee, genre, participant, c, remplacer, &res),
                           res);
  };
  const auto runs = [&](std::uint8_t genre, std::uint32_t participant) {
    return TIndisponibiliteParticipantConseil::PlagesDeParticipantDansSession(base, genre, participant, importee);
  };
  ASSERT_EQ(importer(GPC_Professeur, professeur, 0), TTroisCodes{});
  EXPECT_EQ(runs(GPC_Professeur, professeur), (Plages{{premierJour, premierJour + P - 1}}));
  ASSERT_EQ(importer(GPC_Professeur, professeur, 0), TTroisCodes{});
  EXPECT_EQ(runs(GPC_Professeur, professeur), (Plages{{premierJour, premierJour + P - 1}})) << "nothing added twice";
  ASSERT_EQ(importer(GPC_Eleve, eleve, classe), TTroisCodes{});
  EXPECT_EQ(runs(GPC_Eleve, eleve), (Plages{{1, 1}, {premierJour + P + 1, premierJour + P + 1}}));
  ASSERT_EQ(importer(GPC_Eleve, sansClasse, 0), TTroisCodes{});
  ASSERT_EQ(importer(GPC_President, professeur, classe), TTroisCodes{});
  EXPECT_TRUE(runs(GPC_Eleve, sansClasse).empty());
  EXPECT_TRUE(runs(GPC_President, professeur).empty());

  ASSERT_EQ(CodesApresAppel(AjouterIndisponibiliteAuParticipantConseil(base, importee, GPC_Professeur, professeur, 2,
                                                                       3, &r),
                            r),
            TTroisCodes{});
  ASSERT_EQ(importer(GPC_Professeur, professeur, 0), TTroisCodes{});
  EXPECT_EQ(runs(GPC_Professeur, professeur).size(), 2u) << "completed";
  ASSERT_EQ(importer(GPC_Professeur, professeur, 0, true), TTroisCodes{});
  EXPECT_EQ(runs(GPC_Professeur, professeur), (Plages{{premierJour, premierJour + P - 1}})) << "replaced";
  EXPECT_FALSE(ImporterIndisponibilitesEmploiDuTemps(base, importee + 100, GPC_Professeur, professeur, 0));
}

}  // namespace
}  // namespace brevanor::test
