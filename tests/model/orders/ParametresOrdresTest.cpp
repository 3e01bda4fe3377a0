// Settings orders: the value orders by genre and by selectors (texts cut to their width,
// selectors outside their arrays writing nothing), the model orders and their wire form
// (sets sized by their genre, blocks of exactly their size), the base they write and the
// record of the change; the settings record's stream form with what they write.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "core/objects/Duree.h"
#include "model/OutilsOrdres.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ParametreColor.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/InfosBase.h"
#include "platform/Flux.h"
#include "platform/MotsDePasse.h"

namespace brevanor::test {
namespace {

// Orders are tested by two routes. Executer builds an order, fills it and runs it on the spot.
// Requete followed by Relire sends it through its request bytes first, and the test then calls
// TraiterLocalement on the copy, so only what the request carries can reach the settings.
class ParametresOrdres : public BaseOrdres {
 protected:
  // Runs the order of that class after the preparation; its result's codes.
  TTroisCodes Executer(std::string_view classe, const std::function<void(TOrdreParametre&)>& preparer) {
    // The order is owned here and released on return, so only the codes leave the function, not
    // the result. GoogleTest's ASSERT macros need a function returning void, which is why an
    // unknown class is reported by EXPECT and the early return keeps the null order from being
    // used.
    TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, classe));
    EXPECT_NE(o.get(), nullptr) << classe;
    if (o == nullptr) return {};
    preparer(*o);
    return Codes(o->Executer());
  }
  std::vector<std::uint8_t> Requete(TOrdreReseau* o) {
    // The formatter is given no stream of its own to write to. The unchecked cast two lines below
    // counts on the one it then uses being a memory stream.
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeRequete::ClasseStatique().Ecrire(o, f.get());
    return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  }
  // The order read back from a request (nil and the read error seen when it is refused).
  TPossede<TOrdreParametre> Relire(std::string_view classe, const std::vector<std::uint8_t>& octets) {
    // The order starts blank, so whatever it holds afterwards came from the bytes.
    // ApresConstruction runs only once the fields are read. The position check then proves that
    // the request was used up to its last byte. The class name must be a known one, as its line is
    // used without a null test.
    TPossede<TOrdreParametre> lu(static_cast<TOrdreParametre*>(LigneOrdreParametre(classe)->CreerVierge()));
    auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TFSModeRequete::Lire(lu.get(), f.get());
    lu->ApresConstruction();
    EXPECT_EQ(f->GetPosition(), f->GetTaille());
    return lu;
  }
  // This is a reference to the live record, so a call made after an order sees what the order
  // wrote. Tests that compare before and after must therefore take a copy by value, as they do
  // with avant.
  TypeInfosBase& Infos() { return base->Infos(); }
};

// The refusal of a settings order whose selector, genre or record does not hold.
const TTroisCodes refusReglage{500, 131, 0xFFFFFFFFu};

TEST_F(ParametresOrdres, LesGenresHorsDeLaTableNEcriventRienEtSontRefuses) {
  const TypeInfosBase avant = Infos();
  // For the Boolean, Cardinal, TypeDuree and Integer orders the refused number is one above a
  // genre that is written with success elsewhere in these tests (12, 8, 4 and 1). The -1 covers
  // the negative side.
  for (const auto& [classe, genre] : std::initializer_list<std::pair<std::string_view, std::int32_t>>{
           {"TOrdreModifierParametreBoolean", 13}, {"TOrdreModifierParametreCardinal", 9},
           {"TOrdreModifierParametreString", 7}, {"TOrdreModifierParametreTypeDuree", 5},
           {"TOrdreModifierParametreInteger", 2}, {"TOrdreModifierParametreTDateTime", -1}}) {
    EXPECT_EQ(Executer(classe,
                       [&](TOrdreParametre& o) {
                         // Parameter 1 is the value and parameter 2 the genre. The flag is sent as
                         // true so that a write landing on a flag that is off would show in the
                         // comparison with avant.
                         if (o.GetLigne().Forme == FormeOrdreParametre::Booleen) o.SetBooleen(1, true);
                         o.SetEntier(2, genre);
                       }),
              refusReglage)
        << classe;
  }
  EXPECT_EQ(Infos(), avant);
  // The genre's low 7 bits choose: 128 + 12 is the print-alert switch.
  EXPECT_EQ(Executer("TOrdreModifierParametreBoolean",
                     [](TOrdreParametre& o) {
                       o.SetBooleen(1, true);
                       o.SetEntier(2, 128 + 12);
                     }),
            TTroisCodes{});
  // 140 is 0b10001100; without its top bit it leaves 12, so the order succeeds where the smaller
  // number 13 was refused.
  EXPECT_EQ(Infos().Booleens[12], 1);
}

TEST_F(ParametresOrdres, LesTextesSontCoupesALaLargeurDeLeurReglage) {
  const std::string quarante(40, 'x');
  ASSERT_EQ(Executer("TOrdreModifierLibellesExtraction",
                     [&](TOrdreParametre& o) {
                       // The width is counted in characters, not in bytes. The text has 41
                       // characters and 30 are kept: the "é" takes one place and 29 x follow. A
                       // cut at 30 bytes of UTF-8 would have left only 28 x.
                       o.SetChaine(1, "é" + quarante);
                       o.SetEntier(2, 6);
                     }),
            TTroisCodes{});
  EXPECT_EQ(Infos().LibellesExtraction[6], "é" + std::string(29, 'x'));
  struct {
    std::int32_t genre;
    // The same text of 26 + 40 = 66 characters is sent to each genre, so the results show the
    // widths: 3 for genre 0, 10 for genre 1, and at least 66 for genre 3, which keeps it whole.
    std::string attendu;
  } const cas[] = {{0, "abc"}, {1, "abcdefghij"}, {3, "abcdefghijklmnopqrstuvwxyz" + quarante}};
  for (const auto& c : cas) {
    ASSERT_EQ(Executer("TOrdreModifierParametreString",
                       [&](TOrdreParametre& o) {
                         o.SetChaine(1, "abcdefghijklmnopqrstuvwxyz" + quarante);
                         o.SetEntier(2, c.genre);
                       }),
              TTroisCodes{});
    EXPECT_EQ(Infos().Textes[static_cast<std::size_t>(c.genre)], c.attendu) << c.genre;
  }
  // A consultation password (5) travels and is kept as its hash, whole.
  const std::string hachage = platform::HacherMotDePasse("abcdefghijklmnopqrstuvwxyz" + quarante);
  ASSERT_EQ(Executer("TOrdreModifierParametreString",
                     [&](TOrdreParametre& o) {
                       o.SetChaine(1, hachage);
                       o.SetEntier(2, 5);
                     }),
            TTroisCodes{});
  EXPECT_EQ(Infos().Textes[5], hachage);
  // Label numbers outside 0 to 6 write nothing and are refused.
  const TypeInfosBase avant = Infos();
  for (std::int32_t n : {7, -1})
    EXPECT_EQ(Executer("TOrdreModifierLibellesExtraction",
                       [&](TOrdreParametre& o) {
                         o.SetChaine(1, "z");
                         o.SetEntier(2, n);
                       }),
              refusReglage);
  EXPECT_EQ(Infos(), avant);
  InitialiserLibellesExtraction(Infos());
  EXPECT_EQ(Infos().LibellesExtraction[0], "...");
}

TEST_F(ParametresOrdres, LesSelecteursChoisissentLeurCaseEtRienHorsDeLeurTableau) {
  // The flag of the other row is set beforehand. An order that wrote the wrong row, or the whole
  // column, would otherwise be hard to tell from a correct one.
  Infos().DemiJoursLibres[0][2] = 1;
  ASSERT_EQ(Executer("TOrdreModifierDemiJoursLibres",
                     [](TOrdreParametre& o) {
                       o.SetBooleen(1, true);
                       // Parameter 2 gives the first index and parameter 3 the second, so 1 and 2
                       // reach DemiJoursLibres[1][2]. Swapping them would reach [2][1], and there
                       // is no row 2.
                       o.SetEntier(2, 1);
                       o.SetCardinal(3, 2);
                     }),
            TTroisCodes{});
  EXPECT_EQ(Infos().DemiJoursLibres[1][2], 1);
  EXPECT_EQ(Infos().DemiJoursLibres[0][2], 1);  // the morning flag left as it was
  // The days on either side of the written one are still off.
  EXPECT_EQ(Infos().DemiJoursLibres[1][1] + Infos().DemiJoursLibres[1][3], 0);

  ASSERT_EQ(Executer("TOrdreModifierJoursOuvres",
                     [](TOrdreParametre& o) {
                       o.SetBooleen(1, false);
                       o.SetCardinal(2, 1);
                     }),
            TTroisCodes{});
  // The open days are bits of one mask. Sending false for day 1 clears bit 1 (value 2), and bits
  // 0, 2, 3 and 4 stay: 1 + 4 + 8 + 16 = 29, which is 0x1D.
  EXPECT_EQ(Infos().JoursOuvres, 0x1D);

  ASSERT_EQ(Executer("TOrdreModifierCouleursFrequences",
                     [](TOrdreParametre& o) {
                       // The colour is set through its own parameter class. The frequency
                       // selectors follow as parameters 2 and 3, so 2 and 3 reach
                       // CouleursFrequences[2][3].
                       o.Param<TParametreColor>(1)->SetValeur(0x00FF00);
                       o.SetEntier(2, 2);
                       o.SetEntier(3, 3);
                     }),
            TTroisCodes{});
  EXPECT_EQ(Infos().CouleursFrequences[2][3], 0x00FF00);

  ASSERT_EQ(Executer("TOrdreModifierParametreTypeDuree",
                     [](TOrdreParametre& o) {
                       o.SetDuree(1, TypeDureeStockee::VersStockee(TDuree(0.25)));
                       o.SetEntier(2, 4);
                     }),
            TTroisCodes{});
  EXPECT_DOUBLE_EQ(Infos().Durees[4], 0.25);

  // Every selector outside its array: nothing written, the order refused.
  const TypeInfosBase avant = Infos();
  // Each entry puts one selector out of range and leaves the other selectors as a new order has
  // them, so the refusal can be put down to that one. For the colours, [2][3] was written just
  // above, and 3 and 4 are the next numbers. 0xFFFFFFFF would read as -1 if it were taken as
  // signed, which a test of the upper bound alone would let through.
  struct {
    const char* classe;
    std::function<void(TOrdreParametre&)> preparer;
  } const dehors[] = {
      {"TOrdreModifierJoursOuvres", [](TOrdreParametre& o) { o.SetCardinal(2, 8); }},
      {"TOrdreModifierDemiJoursLibres", [](TOrdreParametre& o) { o.SetEntier(2, 2); }},
      {"TOrdreModifierDemiJoursLibres", [](TOrdreParametre& o) { o.SetCardinal(3, 0xFFFFFFFFu); }},
      {"TOrdreModifierJoursDemiPension", [](TOrdreParametre& o) { o.SetCardinal(2, 100); }},
      {"TOrdreModifierFrequencesActives", [](TOrdreParametre& o) { o.SetEntier(2, 3); }},
      {"TOrdreModifierCouleursFrequences", [](TOrdreParametre& o) { o.SetEntier(3, 4); }},
      {"TOrdreModifierCouleursFrequences", [](TOrdreParametre& o) { o.SetEntier(2, 3); }},
      {"TOrdreModifierOptionCalcul", [](TOrdreParametre& o) { o.SetEntier(2, 11); }},
      {"TOrdreModifierAffichageSequence", [](TOrdreParametre& o) { o.SetCardinal(2, 20); }},
      {"TOrdreModifierAffichageSequence", [](TOrdreParametre& o) { o.SetEntier(3, 2); }},
      {"TOrdreModifierStrSequence", [](TOrdreParametre& o) { o.SetCardinal(2, 5000); }},
      {"TOrdreModifierStrHeureLibelleHoraire", [](TOrdreParametre& o) { o.SetEntier(1, 2); }},
      {"TOrdreModifierHeureLibelleHoraire", [](TOrdreParametre& o) { o.SetCardinal(2, 21); }},  // past the end of the day
      {"TOrdreModifierAffichageHeureLibelleHoraire", [](TOrdreParametre& o) { o.SetEntier(3, 2); }},
      {"TOrdreModifierJourFermeture", [](TOrdreParametre& o) { o.SetEntier(1, 2); }},
  };
  for (const auto& c : dehors) {
    EXPECT_EQ(Executer(c.classe,
                       [&](TOrdreParametre& o) {
                         // The value is filled in according to the order's form, because its place
                         // differs: a closing day keeps its flag in parameter 3, where parameter 1
                         // is a selector. The case's own step runs last so that nothing here can
                         // overwrite the selector under test.
                         if (o.GetLigne().Forme == FormeOrdreParametre::Booleen) o.SetBooleen(1, true);
                         if (o.GetLigne().Forme == FormeOrdreParametre::JourFermeture) o.SetBooleen(3, true);
                         if (o.GetLigne().Forme == FormeOrdreParametre::Entier) o.SetEntier(1, 5);
                         c.preparer(o);
                       }),
              refusReglage)
        << c.classe;
    // One copy serves for the whole loop: as no case may change the record, a difference found
    // here belongs to the class just run, or to an earlier one already reported.
    EXPECT_EQ(Infos(), avant) << c.classe;
  }
}

TEST_F(ParametresOrdres, SequencesLibellesHorairesEtJoursDeFermeture) {
  ASSERT_EQ(Executer("TOrdreModifierStrSequence",
                     [](TOrdreParametre& o) {
                       // Sequence labels keep three characters, so "M1xyz" is stored as "M1x".
                       o.SetChaine(1, "M1xyz");
                       o.SetCardinal(2, 3);
                     }),
            TTroisCodes{});
  // The size is asserted, not just expected, because the next line indexes the table and a short
  // one would be read past its end.
  ASSERT_EQ(Infos().Sequences.size(), 20u);
  EXPECT_EQ(Infos().Sequences[3].Libelle, "M1x");
  ASSERT_EQ(Executer("TOrdreModifierHeureLibelleHoraire",
                     [](TOrdreParametre& o) {
                       o.SetEntier(1, 1);
                       o.SetCardinal(2, 0);
                       // Times are fractions of a day: 8.5 / 24 is half past eight. The order is
                       // given no text, so the label "08h30" read below was made from the time.
                       o.SetDateHeure(3, 8.5 / 24.0);
                     }),
            TTroisCodes{});
  EXPECT_EQ(Infos().LibellesHoraires[1][0].Libelle, "08h30");
  // The dates arrive out of order and one comes twice. After 45000 the list takes 44000 in front
  // of it, and the second 45000 succeeds without adding an entry, which leaves the two dates
  // sorted.
  for (double jour : {45000.0, 44000.0, 45000.0})
    ASSERT_EQ(Executer("TOrdreModifierJourFermeture",
                       [&](TOrdreParametre& o) {
                         o.SetEntier(1, 0);
                         o.SetDateHeure(2, jour);
                         o.SetBooleen(3, true);
                       }),
              TTroisCodes{});
  EXPECT_EQ(Infos().JoursFermeture[0], (std::vector<double>{44000.0, 45000.0}));
  ASSERT_EQ(Executer("TOrdreModifierJourFermeture",
                     [&](TOrdreParametre& o) {
                       o.SetEntier(1, 0);
                       o.SetDateHeure(2, 44000.0);
                       // With the flag at false the same order takes the date out of the list.
                       // Parameter 1 picks the list, so the one at index 1 stays empty throughout.
                       o.SetBooleen(3, false);
                     }),
            TTroisCodes{});
  EXPECT_EQ(Infos().JoursFermeture[0], (std::vector<double>{45000.0}));
  EXPECT_TRUE(Infos().JoursFermeture[1].empty());
}

TEST_F(ParametresOrdres, UnEnsembleVoyageALaTailleDeSonGenreEtAucuneAutre) {
  const std::uint8_t huit[] = {1, 2, 3, 4, 5, 6, 7, 8};
  // A request sent with an empty set gives the size of everything but the set. The sizes below are
  // measured against it: genre 2 adds 8 bytes and genre 0 adds 1, whatever the rest of the request
  // weighs.
  const std::size_t requeteSeule =
      Requete(TPossede<TOrdreParametre>(CreerOrdreParametreSetOfDeGenre(&contexte, {}, 5)).get()).size();
  TPossede<TOrdreParametre> deux(CreerOrdreParametreSetOfDeGenre(&contexte, huit, 2));
  const std::vector<std::uint8_t> octets = Requete(deux.get());
  EXPECT_EQ(octets.size(), requeteSeule + 8);
  TPossede<TOrdreParametre> lu = Relire("TOrdreModifierParametreSetOf", octets);
  EXPECT_EQ(lu->Modele, std::vector<std::uint8_t>(std::begin(huit), std::end(huit)));
  EXPECT_EQ(Codes(lu->TraiterLocalement(nullptr)), TTroisCodes{});
  EXPECT_EQ(Infos().Ensembles[2], (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));

  // The same eight bytes are offered, but genre 0 takes only one of them: the genre decides the
  // size, not the length of the array handed in.
  TPossede<TOrdreParametre> un(CreerOrdreParametreSetOfDeGenre(&contexte, huit, 0));
  EXPECT_EQ(Requete(un.get()).size(), requeteSeule + 1);

  // A size other than its genre's is the read error, before any byte of the set is taken.
  TPossede<TOrdreParametre> faux(CreerOrdreParametreSetOf(&contexte, huit, 8, 1));
  const std::vector<std::uint8_t> fausse = Requete(faux.get());
  // The reading steps of Relire are spelled out because only the read itself may throw. Relire
  // would also go on to the steps meant for an order that was read in full.
  TPossede<TOrdreParametre> refuse(static_cast<TOrdreParametre*>(LigneOrdreParametre("TOrdreModifierParametreSetOf")->CreerVierge()));
  auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(fausse), &contexte, true);
  EXPECT_THROW(TFSModeRequete::Lire(refuse.get(), f.get()), platform::EErreurFlux);
}

TEST_F(ParametresOrdres, UnModeleSeLitAExactementSaTailleEtSeCopieEntier) {
  // The block is 44 bytes, that is eleven integers of four bytes, and each byte holds its own
  // position. An integer then shows which bytes it came from.
  std::vector<std::uint8_t> bloc(44);
  for (std::size_t i = 0; i < bloc.size(); ++i) bloc[i] = static_cast<std::uint8_t>(i);
  TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierOptionsCalcul"));
  DefinirModele(*o, bloc);
  std::vector<std::uint8_t> octets = Requete(o.get());
  TPossede<TOrdreParametre> lu = Relire("TOrdreModifierOptionsCalcul", octets);
  EXPECT_EQ(Codes(lu->TraiterLocalement(nullptr)), TTroisCodes{});
  // Integers are stored low byte first. Entry 1 is bytes 4 to 7, which reads 0x07060504, and entry
  // 10 is bytes 40 to 43 (0x28 to 0x2B), the last four of the block.
  EXPECT_EQ(Infos().OptionsCalculs[1], 0x07060504);
  EXPECT_EQ(Infos().OptionsCalculs[10], 0x2B2A2928);

  // Cut short by one byte: the read error.
  octets.pop_back();
  TPossede<TOrdreParametre> court(static_cast<TOrdreParametre*>(LigneOrdreParametre("TOrdreModifierOptionsCalcul")->CreerVierge()));
  auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  EXPECT_THROW(TFSModeRequete::Lire(court.get(), f.get()), platform::EErreurFlux);

  // The half-board record is written whole once its places lie within the day.
  std::vector<std::uint8_t> demiPension(5900, 0);
  // Only the two ends are marked. Finding both marks in the settings shows that the copy starts at
  // the first byte and reaches the last of the 5900, while the zeros between them pass the check
  // on the places.
  demiPension.front() = 0x5A;
  demiPension.back() = 0x5A;
  TPossede<TOrdreParametre> dp(CreerOrdreParametre(&contexte, "TOrdreModifierDemiPensionSurModele"));
  DefinirModele(*dp, demiPension);
  EXPECT_EQ(Codes(dp->Executer()), TTroisCodes{});
  EXPECT_EQ(Infos().DemiPension.front(), 0x5A);
  EXPECT_EQ(Infos().DemiPension.back(), 0x5A);
}

// Keeps what the settings orders of the automatic tasks hand on.
class TParametresTachesEssai : public IParametresTaches {
 public:
  void RecevoirParametres(GenreParametresTache genre, std::span<const std::uint8_t> bloc, bool clientServeur) override {
    // The block is only a view of bytes owned by someone else, and the order that owns them may be
    // gone when the test looks, so the bytes are copied.
    Recus.push_back({genre, std::vector<std::uint8_t>(bloc.begin(), bloc.end()), clientServeur});
  }
  struct TRecu {
    GenreParametresTache Genre;
    std::vector<std::uint8_t> Bloc;
    bool ClientServeur;
  };
  std::vector<TRecu> Recus;
};

TEST_F(ParametresOrdres, LesReglagesDesTachesAutomatiquesVoyagentEntiersVersLeurDetenteur) {
  const struct {
    const char* Classe;
    GenreParametresTache Genre;
    std::size_t Taille;
  } ordres[] = {{"TOrdreModifierParametresSauvegardeSurModele", GenreParametresTache::Sauvegarde, 280},
                {"TOrdreModifierParametresArchivageSurModele", GenreParametresTache::Archivage, 268},
                {"TOrdreModifierParametresExportSurModele", GenreParametresTache::Export, 24}};
  // Without a holder the order still succeeds and keeps nothing.
  EXPECT_EQ(Executer(ordres[0].Classe, [](TOrdreParametre& o) { DefinirModele(o, std::vector<std::uint8_t>(280, 1)); }),
            TTroisCodes{});
  TParametresTachesEssai detenteur;
  // The services keep a plain pointer to this local object. It is set back to null at the end of
  // the test, before the object goes out of scope.
  ServicesParametres(contexte, 0).Taches = &detenteur;
  for (const auto& d : ordres) {
    std::vector<std::uint8_t> bloc(d.Taille);
    // Neighbouring bytes differ by 3 and wrap at 256 (byte 0 is 1, byte 84 is 253, byte 85 is 0),
    // so a block shifted by a few bytes does not compare equal.
    for (std::size_t i = 0; i < bloc.size(); ++i) bloc[i] = static_cast<std::uint8_t>(i * 3 + 1);
    TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, d.Classe));
    ASSERT_NE(o, nullptr) << d.Classe;
    DefinirModele(*o, bloc);
    o->SetBooleen(1, true);
    // The request carries the flag and exactly the block: read back, the order hands both on.
    TPossede<TOrdreParametre> lu = Relire(d.Classe, Requete(o.get()));
    // The class must descend from the one of the same name with "TCustomOrdreModifier" in place of
    // its first 14 letters: TOrdreModifierParametresExportSurModele has
    // TCustomOrdreModifierParametresExportSurModele as its parent.
    EXPECT_EQ(lu->Classe().Parent()->Nom(),
              std::string("TCustomOrdreModifier") + std::string(d.Classe).substr(std::strlen("TOrdreModifier")));
    EXPECT_EQ(Codes(lu->TraiterLocalement(nullptr)), TTroisCodes{});
    ASSERT_FALSE(detenteur.Recus.empty());
    EXPECT_EQ(detenteur.Recus.back().Genre, d.Genre) << d.Classe;
    EXPECT_EQ(detenteur.Recus.back().Bloc, bloc) << d.Classe;
    EXPECT_TRUE(detenteur.Recus.back().ClientServeur) << d.Classe;
  }
  // One record for each of the three orders: the run made before the holder was installed was not
  // kept and handed over later.
  EXPECT_EQ(detenteur.Recus.size(), 3u);
  ServicesParametres(contexte, 0).Taches = nullptr;
}

// Brings the courses of a frequency to new weeks (records the calls).
class TCoursFrequencesEssai : public ICoursFrequences {
 public:
  void AmenerCoursAuxSemaines(std::uint8_t periode, const TypeDomaineHebdomadaire& semaines) override {
    Appels.emplace_back(periode, semaines);
  }
  std::vector<std::pair<std::uint8_t, TypeDomaineHebdomadaire>> Appels;
};

TEST_F(ParametresOrdres, LaSemaineDUneFrequenceAmeneSesCoursQuandOnLeDemande) {
  TCoursFrequencesEssai cours;
  ServicesParametres(contexte, 0).CoursFrequences = &cours;
  const TypeDomaineHebdomadaire impaires = TypeDomaineHebdomadaire::Intervalle(1, 3);
  // The same weeks are sent twice, first without the courses and then with them. The second order
  // finds the weeks already in place and must still bring the courses, so exactly one call is
  // expected.
  for (bool avecCours : {false, true}) {
    TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierParametreDomainesFrequences"));
    o->SetEntier(1, 1);
    o->SetBooleen(2, avecCours);
    DefinirModele(*o, impaires.Octets);
    EXPECT_EQ(Codes(o->Executer()), TTroisCodes{});
  }
  EXPECT_EQ(Infos().DomainesFrequences[1], impaires);
  ASSERT_EQ(cours.Appels.size(), 1u);
  EXPECT_EQ(cours.Appels[0].first, 0);  // index 1 is the first fortnight, Periode 0
  ServicesParametres(contexte, 0).CoursFrequences = nullptr;
}

TEST_F(ParametresOrdres, LOrdreEcritLaBaseCouranteQuandIlTourneEtLaLaisseModifiee) {
  // The second base registers in the same context under number 1 and stays there until it is freed
  // by hand at the end of the test.
  auto* autre = Creer<TNetBaseZoK>(&contexte, 1, (reglages.Dossier() / "autre.ZOK").string(), ".ZOK", nullptr,
                                   [](TNetBase*) -> TNetSessionDeTravail* { return Creer<TSessionOrdres>(); });
  TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierParametreCardinal"));
  o->SetCardinal(1, 77);
  o->SetEntier(2, 8);
  // The current base changes after the order was built and filled. The 77 must land in base 1,
  // which shows that the base is chosen when the order runs and not when it is created.
  contexte.DefinirNumeroBaseCourante(1);
  EXPECT_FALSE(autre->GetModifiee());
  EXPECT_EQ(Codes(o->Executer()), TTroisCodes{});
  EXPECT_EQ(autre->Infos().Cardinaux[8], 77u);
  EXPECT_EQ(base->Infos().Cardinaux[8], 0u);
  EXPECT_TRUE(autre->GetModifiee());
  // Base 0 is made current again before the other is freed, so the context is not left with a
  // current number whose base is gone.
  contexte.DefinirNumeroBaseCourante(0);
  Liberer(autre);
}

TEST_F(ParametresOrdres, UneErreurLaisseeParLeControleEchoueEn500_130) {
  base->Controle()->SetEcritureImmediate(true);
  // The error is planted in the control before the order runs, so no real disk failure is needed.
  // The order reports it with 130 as its second code, where a selector out of range gives 131.
  base->Controle()->SetDernierResultat("Disque plein");
  TTroisCodes c = Executer("TOrdreModifierParametreBoolean", [](TOrdreParametre& o) {
    o.SetBooleen(1, true);
    o.SetEntier(2, 0);
  });
  EXPECT_EQ(c, (TTroisCodes{500, 130, 0xFFFFFFFFu}));
  // The message is cleared because the control keeps it, and later checks on this base would fail
  // on it.
  base->Controle()->SetDernierResultat("");
}

// A base opened for consultation: the settings orders are refused before they write, and the
// check never marks the base modified; a problem of the control's file fails the check.
TEST_F(ParametresOrdres, EnConsultationLOrdreEstRefuseEtLaBaseNEstPasModifiee) {
  RouvrirEnConsultation();
  ASSERT_FALSE(base->GetModifiee());
  base->Controle()->SetEcritureImmediate(false);
  // The copy is taken after the base has been opened again, so it compares the record the order
  // would have written to.
  const TypeInfosBase avant = Infos();
  const TTroisCodes refus = Executer("TOrdreModifierParametreCardinal", [](TOrdreParametre& o) {
    o.SetCardinal(1, 5);
    o.SetEntier(2, 1);
  });
  EXPECT_EQ(refus.Code, 2u);
  EXPECT_EQ(refus.CodeSecondaire, 4u);
  EXPECT_EQ(Infos(), avant);
  EXPECT_FALSE(base->GetModifiee());

  TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierParametreCardinal"));
  // The session check alone passes on a base opened for consultation. The refusal with codes 2 and
  // 4 seen above is therefore not its doing, and it comes from another step of Executer.
  EXPECT_EQ(Codes(o->VerifierSession()), TTroisCodes{});
  EXPECT_FALSE(base->GetModifiee());
  base->Controle()->SetDernierResultat("Fichier en lecture seule");
  // The same order is checked a second time with only the control's message changed, so the check
  // reads the control's state at each call and keeps no earlier answer.
  TResultat* r = o->VerifierSession();
  EXPECT_EQ(Codes(r), (TTroisCodes{500, 130, 0xFFFFFFFFu}));
  // A missing result counts as 0 and stops the test here, before the next line would use a null
  // pointer.
  ASSERT_EQ(r != nullptr ? r->NombreResultats() : 0, 1);
  EXPECT_EQ(r->Resultat(0)->Message(), "Fichier en lecture seule");
  base->Controle()->SetDernierResultat("");
}

// The tasks' settings records: model orders of their exact sizes, kept for the base and
// handed to the installed tasks.
TEST_F(ParametresOrdres, LesReglagesDesTachesVontALaBaseEtAuxTaches) {
  TParametresTachesEssai taches;
  ServicesParametres(contexte, 0).Taches = &taches;
  const std::tuple<const char*, GenreParametresTache, std::uint32_t> lignes[] = {
      {"TOrdreModifierParametresSauvegardeSurModele", GenreParametresTache::Sauvegarde, 280},
      {"TOrdreModifierParametresArchivageSurModele", GenreParametresTache::Archivage, 268},
      {"TOrdreModifierParametresExportSurModele", GenreParametresTache::Export, 24}};
  for (const auto& [classe, tache, taille] : lignes) {
    // The fill byte is the low byte of the size: 280 gives 24, 268 gives 12 and 24 gives 24. The
    // first and last blocks share their byte but not their length, so they still compare as
    // different.
    std::vector<std::uint8_t> bloc(taille, static_cast<std::uint8_t>(taille));
    TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, classe));
    ASSERT_NE(o.get(), nullptr) << classe;
    // The size is known in two places, the order's line and the table by task. Both must agree, or
    // a block accepted by the order would not fit what the task expects.
    EXPECT_EQ(o->TailleBloc(), taille);
    EXPECT_EQ(TailleParametresTache(tache), taille);
    DefinirModele(*o, bloc);
    TPossede<TOrdreParametre> lu = Relire(classe, Requete(o.get()));
    EXPECT_EQ(lu->Modele, bloc) << classe;
    // The original order is run and the copy read back is only compared, which is why three
    // records, not six, are expected at the end.
    EXPECT_EQ(Codes(o->Executer()), TTroisCodes{}) << classe;
    const std::span<const std::uint8_t> garde = BlocReglages(base->Infos(), ProprietaireBlocTache(tache));
    EXPECT_EQ(std::vector<std::uint8_t>(garde.begin(), garde.end()), bloc) << classe;
    ASSERT_FALSE(taches.Recus.empty());
    EXPECT_EQ(taches.Recus.back().Genre, tache) << classe;
    EXPECT_EQ(taches.Recus.back().Bloc, bloc) << classe;
  }
  EXPECT_EQ(taches.Recus.size(), 3u);
  ServicesParametres(contexte, 0).Taches = nullptr;
}

// The client-server copy of a task's record has a block of its own: writing it leaves the
// single-user copy as it was, and a rollback puts both back.
TEST_F(ParametresOrdres, LaCopieClientServeurDUnReglageDeTacheALeSienPropre) {
  const auto envoyer = [&](bool clientServeur, std::uint8_t octet) {
    TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierParametresSauvegardeSurModele"));
    DefinirModele(*o, std::vector<std::uint8_t>(280, octet));
    // Parameter 1 chooses which of the two copies is written. The block is the same length for
    // both, so the fill byte is what tells them apart below.
    o->SetBooleen(1, clientServeur);
    EXPECT_EQ(Codes(o->Executer()), TTroisCodes{});
  };
  const auto bloc = [&](bool clientServeur) {
    const std::span<const std::uint8_t> b =
        BlocReglages(base->Infos(), ProprietaireBlocTache(GenreParametresTache::Sauvegarde, clientServeur));
    return std::vector<std::uint8_t>(b.begin(), b.end());
  };
  envoyer(false, 1);
  envoyer(true, 2);
  EXPECT_EQ(bloc(false), std::vector<std::uint8_t>(280, 1));
  EXPECT_EQ(bloc(true), std::vector<std::uint8_t>(280, 2));
  // The transaction opens once both copies hold their values, so undoing it must bring back the 1s
  // and keep the 2s. The 3s written inside it can be read at once, before any end of the
  // transaction.
  TNetTransaction* t = base->DebuterTransaction(false);
  envoyer(false, 3);
  EXPECT_EQ(bloc(false), std::vector<std::uint8_t>(280, 3));
  t->Annuler();
  EXPECT_EQ(bloc(false), std::vector<std::uint8_t>(280, 1));
  EXPECT_EQ(bloc(true), std::vector<std::uint8_t>(280, 2));
}

TEST_F(ParametresOrdres, LesReglagesEcritsSeRelisentDuFlux) {
  // The bytes alone: without the model's reading steps and neighbours.
  struct TRemettre {
    // Members are initialised before the constructor's body, so these two save what is installed
    // before the body replaces it with nothing. The destructor puts both back even when an ASSERT
    // leaves the test early; otherwise the tests that follow would run without them.
    TEtapesLectureInfosBase Etapes = EtapesLectureInfosBase();
    TVoisinsInfosBase Voisins = VoisinsInfosBase();
    TRemettre() {
      InstallerEtapesLectureInfosBase({});
      InstallerVoisinsInfosBase({});
    }
    ~TRemettre() {
      InstallerEtapesLectureInfosBase(Etapes);
      InstallerVoisinsInfosBase(Voisins);
    }
  } const remettre;
  TypeInfosBase infos;
  // 300 characters are more than a length of one byte can express (255), so the text comes back
  // whole only if its length is written wider.
  infos.Textes[3] = std::string(300, 'a');
  infos.LibellesExtraction.fill("...");
  infos.Sequences.resize(10);  // one entry a sequence, one time entry a place of the day and its end
  infos.Sequences[1] = {"S1", {1, 0}};
  for (auto& table : infos.LibellesHoraires) table.resize(21);
  infos.LibellesHoraires[0][0] = {"", 8.0 / 24, {1, 1}};
  infos.JoursFermeture[1] = {45000.0, 45001.0};
  infos.NommageParties.back() = 9;
  infos.DomainesFrequences[0] = TypeDomaineHebdomadaire::AnneeEntiere();
  platform::TFluxMemoire flux;
  ASSERT_TRUE(EcrireInfosBase(&flux, infos));
  const std::vector<std::uint8_t> octets = flux.Octets();
  // The size worked out ahead must match the bytes really written, since a reader is told the
  // length of the record before it starts.
  EXPECT_EQ(octets.size(), TailleFluxInfosBase(infos));
  platform::TFluxMemoire relu(octets);
  TypeInfosBase lu;
  ASSERT_TRUE(LireInfosBase(&relu, static_cast<std::uint32_t>(octets.size()), lu));
  EXPECT_EQ(lu, infos);
  // A record cut short (a count or a block beyond the bytes left) is refused; a record cut
  // before its first field leaves the destination as it was.
  TypeInfosBase garde;
  garde.NombreSemaines() = 7;
  // The two cuts have different targets. One byte short is noticed late, when part of lu may
  // already be filled, so lu is not looked at again. At 12 bytes nothing may have been stored, and
  // garde must still hold its 7.
  for (std::size_t coupe : {octets.size() - 1, std::size_t{12}}) {
    platform::TFluxMemoire tronque(std::vector<std::uint8_t>(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(coupe)));
    EXPECT_FALSE(LireInfosBase(&tronque, static_cast<std::uint32_t>(coupe), coupe == 12 ? garde : lu));
  }
  EXPECT_EQ(garde.NombreSemaines(), 7u);
}

// The program's list of properties writes a key into the record's field the saved bag takes
// it from; a key the bag does not take from the record leaves the record as it was.
TEST(ProprietesParametresBase, UneCleVaAuChampDontLeSacLaTire) {
  TypeInfosBase infos;
  infos.AlerteImpression() = 1;
  infos.LimiteAlerteImpression() = 100;
  TProprietesParametresBase proprietes(infos);
  // A true copy is needed here, because the list writes straight into infos.
  const TypeInfosBase avant = infos;
  // Three writes that must be ignored: a flag sent to the key of a number, a number sent to the
  // key of a flag, and the name of the group alone. Both the key and the kind of value have to
  // match.
  proprietes.EcrireBooleen("Impression.LimiteAlerteImpression", false);
  proprietes.EcrireEntier("Impression.DeclencherAlerteImpression", 0);
  proprietes.EcrireEntier("Impression", 7);
  EXPECT_EQ(infos, avant);
  proprietes.EcrireBooleen("Impression.DeclencherAlerteImpression", false);
  proprietes.EcrireEntier("Impression.LimiteAlerteImpression", 250);
  EXPECT_EQ(infos.AlerteImpression(), 0);
  EXPECT_EQ(infos.LimiteAlerteImpression(), 250);
}

class TProprietesParametresEssai : public IProprietesParametres {
 public:
  std::vector<std::pair<std::string, std::int32_t>> Ecrites;  // key, value (a flag as 0 or 1)
  void EcrireBooleen(std::string_view cle, bool valeur) override { Ecrites.emplace_back(cle, valeur ? 1 : 0); }
  void EcrireEntier(std::string_view cle, std::int32_t valeur) override { Ecrites.emplace_back(cle, valeur); }
};

// The print-alert switch and limit also go to the school parameters' list of properties of
// the base current when the order runs; the other settings of their orders do not.
TEST_F(ParametresOrdres, LAlerteDImpressionVaAussiALaListeDesProprietes) {
  TProprietesParametresEssai proprietes;
  const auto executer = [&](std::string_view classe, std::int32_t genre, std::int32_t valeur) {
    EXPECT_EQ(Executer(classe,
                       [&](TOrdreParametre& o) {
                         if (o.GetLigne().Forme == FormeOrdreParametre::Booleen)
                           o.SetBooleen(1, valeur != 0);
                         else
                           o.SetEntier(1, valeur);
                         // Both forms used here keep their genre in parameter 2; only the type of
                         // the value in parameter 1 differs.
                         o.SetEntier(2, genre);
                       }),
              TTroisCodes{})
        << classe << " " << genre;
  };
  executer("TOrdreModifierParametreBoolean", 12, 1);  // none installed: the record alone
  EXPECT_EQ(Infos().Booleens[12], 1);
  ServicesParametres(contexte, 0).Proprietes = &proprietes;
  // The genre is sent with its top bit set. The list must still get the print-alert key, so the
  // key is chosen from the reduced genre 12 and not from 140.
  executer("TOrdreModifierParametreBoolean", 128 + 12, 0);
  // Flag 11 and, below, integer 0 go through the same order classes as the alert switch and its
  // limit, yet add nothing to the list.
  executer("TOrdreModifierParametreBoolean", 11, 1);
  executer("TOrdreModifierParametreInteger", 1, 250);
  executer("TOrdreModifierParametreInteger", 0, 9);
  EXPECT_EQ(proprietes.Ecrites, (std::vector<std::pair<std::string, std::int32_t>>{
                                    {"Impression.DeclencherAlerteImpression", 0},
                                    {"Impression.LimiteAlerteImpression", 250}}));
  EXPECT_EQ(Infos().Booleens[12], 0);
  EXPECT_EQ(Infos().Entiers[1], 250);
  // Another base current: its own list, not this one.
  auto* autre = Creer<TNetBaseZoK>(&contexte, 1, (reglages.Dossier() / "autre.ZOK").string(), ".ZOK", nullptr,
                                   [](TNetBase*) -> TNetSessionDeTravail* { return Creer<TSessionOrdres>(); });
  // The services are held for each base number, and the list was installed for base 0 alone. With
  // base 1 current the limit 7 goes into that base's record and the count of writes stays at 2.
  contexte.DefinirNumeroBaseCourante(1);
  executer("TOrdreModifierParametreInteger", 1, 7);
  EXPECT_EQ(proprietes.Ecrites.size(), 2u);
  contexte.DefinirNumeroBaseCourante(0);
  Liberer(autre);
  ServicesParametres(contexte, 0).Proprietes = nullptr;
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {

// The access options and the file's version read their owner's block only at its exact
// size (any other counts as none: the defaults, nothing read past the block); all-off
// options keep no block.
TEST(ReglagesAccesBase, UnBlocDUneAutreTailleCompteCommeAucun) {
  // The three bytes are, in order, EcritureExigee, TravailExclusif and ConsultationAutorisee. The
  // 2 in the second case shows that any value but zero switches an option on. Blocks of two or
  // four bytes give the defaults even though their first bytes are set.
  struct {
    std::vector<std::uint8_t> bloc;
    TOptionsAccesBase attendu;
  } const cas[] = {
      {{}, {}},
      {{1, 0, 1}, {.EcritureExigee = true, .ConsultationAutorisee = true}},
      {{0, 2, 0}, {.TravailExclusif = true}},
      {{1, 1}, {}},
      {{1, 1, 1, 1}, {}},
  };
  for (const auto& c : cas) {
    TypeInfosBase infos;
    DefinirBlocReglages(infos, ProprietaireBlocReglages::OptionsAcces, c.bloc);
    EXPECT_EQ(OptionsAccesBase(infos), c.attendu) << c.bloc.size();
  }
  TypeInfosBase infos;
  DefinirOptionsAccesBase(infos, {.TravailExclusif = true});
  EXPECT_EQ(BlocReglages(infos, ProprietaireBlocReglages::OptionsAcces).size(), TOptionsAccesBase::Taille);
  DefinirOptionsAccesBase(infos, {});
  EXPECT_TRUE(infos.BlocsReglages.empty());

  const TVersionLogiciel garde = TVersionLogiciel::Nouvelle("ZOK", 9, 9, 9, 9);
  TVersionLogiciel lue = garde;
  DefinirBlocReglages(infos, ProprietaireBlocReglages::VersionFichier, std::vector<std::uint8_t>(271, 7));
  EXPECT_FALSE(VersionFichierBase(infos, lue));
  EXPECT_TRUE(TVersionLogiciel::Egales(lue, garde, 4));
  const TVersionLogiciel quinze = TVersionLogiciel::Nouvelle("ZOK", 15, 0, 2, 1);
  // This replaces the 271-byte block kept for the same owner, so the read that was refused just
  // before now succeeds.
  DefinirVersionFichierBase(infos, quinze);
  ASSERT_TRUE(VersionFichierBase(infos, lue));
  // All the bytes of the record are compared, which asks more than Egales does with the version's
  // parts: the whole block has to come back unchanged.
  EXPECT_EQ(std::memcmp(&lue, &quinze, TVersionLogiciel::Taille), 0);
}

}  // namespace brevanor::test
