// The class procedures, over a stand-in class kind declared on the generic pattern (module
// 13): a name and an information text wider than the procedures' limits (so that a test sees
// what they cut), a maximum of hours per day and a calendar. The empty class has no name.
#include <gtest/gtest.h>

#include <cstddef>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OrdresGenres.h"
#include "model/OutilsOrdres.h"
#include "model/FauxClasses.h"
#include "model/ProceduresClasse.h"
#include "model/ServicesClasses.h"

namespace brevanor::test {

namespace {

// The in-memory record. Position has no entry in the field list below, so it is not among the
// declared fields. Nom holds 20 characters and Infos 48, against cuts at 16 and 40, so an uncut
// text would show.
struct TypeClasseProc {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<20> Nom;
  TTexteCourt<48> Infos;
  std::uint32_t MaxHeuresParJour = 0;
  std::uint32_t Calendrier = 0;
};
using TCP = TypeClasseProc;

// In the network form a text takes its width plus one byte: Nom starts at 4 and ends at 4 + 21 =
// 25, Infos ends at 25 + 49 = 74, and the two integers bring the total to 82, the TailleReseau of
// the kind. Changing a width moves every offset after it.
constexpr std::array procChampsClasse{
    ChampEntier("Ident", offsetof(TCP, Ident), 0),
    ChampTexte("Nom", offsetof(TCP, Nom), 4, 20),
    ChampTexte("Infos", offsetof(TCP, Infos), 25, 48),
    ChampEntier("MaxHeuresParJour", offsetof(TCP, MaxHeuresParJour), 74),
    ChampEntier("NumeroCalendrier", offsetof(TCP, Calendrier), 78),
};
// Position of Nom in procChampsClasse: the name is the creation order's only field.
constexpr std::array<std::uint8_t, 1> procCreationClasse{1};
// Declared ahead because the orders point to the kind and the kind lists the orders.
extern const TGenreTable GenreClasseProc;
constexpr std::span<const TChampGenre> procCC{procChampsClasse};
using FOC = FormeOrdre;
// The number after the form is the field's position in procChampsClasse (1 for Nom, 4 for
// NumeroCalendrier), with -1 for creation, which targets no single field. Inserting a field there
// means renumbering these rows. The array order also names the single-class order it corresponds
// to.
constinit const TClasseOrdreGenre procOrdresClasse[] = {
    {"TOrdreCreerClasse", &GenreClasseProc, procCC, FOC::Creer, -1, nullptr, nullptr, procCreationClasse},
    {"TOrdreModifierNomClasse", &GenreClasseProc, procCC, FOC::ModifierChamp, 1, "Nom"},
    {"TOrdreModifierInfosClasse", &GenreClasseProc, procCC, FOC::ModifierChamp, 2, "Infos"},
    {"TOrdreModifierInfosTableauClasses", &GenreClasseProc, procCC, FOC::ModifierChampTableau, 2, "Infos",
     "TOrdreModifierInfosClasse"},
    {"TOrdreModifierMaxHeuresParJourClasse", &GenreClasseProc, procCC, FOC::ModifierChamp, 3, "MaxHeuresParJour"},
    {"TOrdreModifierCalendrierClasse", &GenreClasseProc, procCC, FOC::ModifierChamp, 4, "NumeroCalendrier"},
};
constinit const TGenreTable GenreClasseProc{.Nom = "CLASSEPROC", .ClasseTable = "TNetClasseProc",
                                            .Module = ModuleClasse, .TailleMemoire = sizeof(TCP),
                                            .TailleReseau = 82, .Champs = procChampsClasse,
                                            .Ordres = procOrdresClasse};

// Takes the text by value so that a field of the temporary record returned by Lue has an address
// to read from.
template <std::uint32_t N>
std::string procClasseTexte(TTexteCourt<N> texte) {
  return LireTexteCourt(&texte);
}

}  // namespace

// Each test starts with three classes: an unnamed one and "2A" on calendar 5, and "3B" on calendar
// 6. The unnamed class and "2A" share a calendar on purpose, so that only the empty name can
// explain a different treatment.
class ProceduresClasse : public BaseGenresEssai {
 protected:
  void SetUp() override {
    // The registration outlasts a single test, so it is made only when the name is not yet known.
    if (GenreParNom(GenreClasseProc.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreClasseProc)) << DefautDeclaration(GenreClasseProc);
    }
    BaseGenresEssai::SetUp();
    table = Table(GenreClasseProc);
    ASSERT_NE(table, nullptr);
    vide = Classe("", 5);
    seconde = Classe("2A", 5);
    troisieme = Classe("3B", 6);
  }
  std::uint32_t Classe(std::string_view nom, std::uint32_t calendrier) {
    TCP c;
    EcrireTexteCourt(&c.Nom, 20, nom);
    c.Calendrier = calendrier;
    return Ajouter(GenreClasseProc, &c);
  }
  TCP Lue(std::uint32_t numero) const {
    TCP c;
    TypeQo::LireArticle(table->Curseur(), numero, &c);
    return c;
  }
  // The procedures named Courante act on the record under this cursor, so tests position it first
  // and check it afterwards.
  std::uint32_t Courante() const { return TypeQo::ArticleCourant(table->Curseur()); }

  TNetGenre* table = nullptr;
  std::uint32_t vide = 0, seconde = 0, troisieme = 0;
};

TEST_F(ProceduresClasse, NamesAndInformationAreCutBeforeTheOrderIsBuilt) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerClasse(table, "ABCDEFGHIJKLMNOPQ", &r)) << Codes(r);  // 17 characters
  // Creation leaves the cursor on the new class, which the following calls on the current class
  // rely on.
  const std::uint32_t cree = Courante();
  EXPECT_EQ(procClasseTexte(Lue(cree).Nom), "ABCDEFGHIJKLMNOP");
  // The limit counts characters, not bytes: É takes two bytes in UTF-8, so a cut at 16 bytes would
  // keep 8 letters where 16 are expected.
  ASSERT_TRUE(ModifierNomClasseCourante(table, "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", &r)) << Codes(r);
  EXPECT_EQ(procClasseTexte(Lue(cree).Nom), "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ");
  ASSERT_TRUE(ModifierInfosClasseCourante(table, std::string(45, 'i'), &r)) << Codes(r);
  EXPECT_EQ(procClasseTexte(Lue(cree).Infos), std::string(40, 'i'));

  auto classes = CreerPossede<TArrayOfNumero>();
  (void)classes->Ajouter(seconde);
  (void)classes->Ajouter(troisieme);
  // 41 characters is one more than the limit, and the cut must reach every class of the array.
  ASSERT_TRUE(ModifierInfosTableauClasses(table, *classes, std::string(41, 'j'), &r)) << Codes(r);
  EXPECT_EQ(procClasseTexte(Lue(seconde).Infos), std::string(40, 'j'));
  EXPECT_EQ(procClasseTexte(Lue(troisieme).Infos), std::string(40, 'j'));
  // Check only writes nothing.
  EXPECT_TRUE(ModifierInfosClasseCourante(table, "autre", &r, 1));
  EXPECT_EQ(procClasseTexte(Lue(cree).Infos), std::string(40, 'i'));
}

TEST_F(ProceduresClasse, ByNumberKeepsThePositionAndAnswersAMissingClass) {
  TResultatParCode* r = nullptr;
  // The cursor is placed on a class other than the one modified, so that a procedure failing to
  // restore it would be noticed.
  ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), seconde));
  ASSERT_TRUE(ModifierMaxHeuresParJourClasse(table, troisieme, 7, &r)) << Codes(r);
  EXPECT_EQ(Lue(troisieme).MaxHeuresParJour, 7u);
  EXPECT_EQ(Lue(seconde).MaxHeuresParJour, 0u);
  EXPECT_EQ(Courante(), seconde);

  // No class has this number: the call returns false, and its codes give the module, the reason 3
  // and the number asked for. The cursor must not move on this path either.
  EXPECT_FALSE(ModifierMaxHeuresParJourClasse(table, 4242, 3, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleClasse, 3, 4242}));
  EXPECT_EQ(Courante(), seconde);
  // The result argument is optional; without it the refusal is known from the return value alone.
  EXPECT_FALSE(ModifierMaxHeuresParJourClasse(table, 4242, 3));
  EXPECT_EQ(Courante(), seconde);
}

TEST_F(ProceduresClasse, ReplacingACalendarLeavesTheEmptyClassAlone) {
  for (std::uint32_t c : {vide, seconde, troisieme}) {
    ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), c));
    // Replaces calendar 5 by 9 on the current class, and only if it has calendar 5. Both vide and
    // seconde match, but the unnamed one is skipped.
    RemplacerCalendrierClasseCourante(table, 5, 9);
  }
  EXPECT_EQ(Lue(vide).Calendrier, 5u);
  EXPECT_EQ(Lue(seconde).Calendrier, 9u);
  EXPECT_EQ(Lue(troisieme).Calendrier, 6u);  // another calendar: untouched

  // With the class services installed, their empty class is the one left alone.
  TFaussesClasses services;
  // The services now designate troisieme as the empty class, so vide becomes an ordinary class
  // despite having no name.
  services.Vides.insert({2, troisieme});
  ServicesClasses(contexte, 0).Classes = &services;
  for (std::uint32_t c : {vide, troisieme}) {
    ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), c));
    // The calendar to replace is each class's own, 5 or 6, so a mismatch cannot be why troisieme
    // keeps its value.
    RemplacerCalendrierClasseCourante(table, c == vide ? 5 : 6, 1);
  }
  // The services are a local of this test, so the context must drop its pointer before they go out
  // of scope.
  ServicesClasses(contexte, 0) = {};
  EXPECT_EQ(Lue(vide).Calendrier, 1u);
  EXPECT_EQ(Lue(troisieme).Calendrier, 6u);
}

}  // namespace brevanor::test
