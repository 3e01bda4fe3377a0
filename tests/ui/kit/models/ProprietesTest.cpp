/*
 * Checks TProprietes, a bag of named, typed values in which a dotted path reaches into nested
 * bags. The tests follow a value from its storing under a path to its reading, listing, copying,
 * extraction or exchange with a variable. Much of what they pin down is ownership, that is, when a
 * nested bag is copied and when it is handed over, and which exception and message a wrong path or
 * kind gives. MessageDeProprietes and NomsEnumeres turn these results into plain strings to
 * compare.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// The message of the exception E that the call raises.
template <class E, class F>
std::string MessageDeProprietes(F&& appel) {
  // Only E and types derived from it are caught. Another exception leaves the helper and fails the
  // test, and a call that raises nothing returns a text that no expected message equals.
  try {
    appel();
  } catch (const E& e) {
    return e.what();
  }
  return "(rien levé)";
}

std::vector<std::string> NomsEnumeres(const TProprietes& sac) {
  std::vector<std::string> noms;
  // The enumerator starts before the first entry, so MoveNext must succeed before Current is read.
  auto en = sac.GetEnumerator();
  while (en->MoveNext()) noms.push_back(en->Current().Nom);
  return noms;
}

TEST(Proprietes, DottedPathsMakeNestedBags) {
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("A.B.C", ValeurPropEntier(3));
  // Nombre counts direct entries only. The missing bags A and A.B are made on the way, so each
  // level holds one entry.
  EXPECT_EQ(p->Nombre(), 1);
  EXPECT_EQ(p->Lire("A").Proprietes()->Nombre(), 1);
  EXPECT_EQ(p->Lire("A.B").Proprietes()->Nombre(), 1);
  EXPECT_EQ(p->Lire("a.b.c").Entier(), 3);
  EXPECT_EQ(p->Lire("A.B.C.").Entier(), 3);  // a final dot names the same entry
  p->Modifier("A.B.C.", ValeurPropEntier(4));
  EXPECT_EQ(p->LireEntier("A.B.C", 0), 4);
  EXPECT_EQ(p->Lire("A.B").Proprietes()->Nombre(), 1);

  EXPECT_EQ(MessageDeProprietes<EExceptionProprietePathInvalide>([&] { p->Ajouter(".A", ValeurPropEntier(1)); }),
            "Séparateur \".\" mal placé dans \".A\"");
  // A malformed path raises even in Existe, whereas a well-formed path that leads nowhere just
  // gives false.
  EXPECT_THROW((void)p->Existe(".A"), EExceptionProprietePathInvalide);
  // Two dots in a row: the error comes for the rest, once the first bag was made.
  EXPECT_EQ(MessageDeProprietes<EExceptionProprietePathInvalide>([&] { p->Ajouter("N..B", ValeurPropEntier(1)); }),
            "Séparateur \".\" mal placé dans \".B\"");
  // The failed add is not undone: "N" was made before the rest of the path was rejected, and it
  // stays as an empty bag.
  EXPECT_TRUE(p->Existe("N"));
  EXPECT_EQ(p->Lire("N").Proprietes()->Nombre(), 0);
}

TEST(Proprietes, PathsThroughAValueThatIsNoBag) {
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("A", ValeurPropEntier(1));
  EXPECT_FALSE(p->Existe("A.B"));
  EXPECT_FALSE(p->Existe("Z.B"));
  TypeValeurProp v;
  // Existe answers false for this path, but Trouver, Lire, Extraire and Modifier raise. In the
  // message, 0 is the kind of the integer stored in A.
  EXPECT_EQ(MessageDeProprietes<EExceptionProprietePathInvalide>([&] { (void)p->Trouver("A.B", v); }),
            "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  EXPECT_THROW((void)p->Lire("A.B"), EExceptionProprietePathInvalide);
  EXPECT_THROW((void)p->Extraire("A.B"), EExceptionProprietePathInvalide);
  EXPECT_EQ(MessageDeProprietes<EExceptionProprietePathInvalide>([&] { p->Modifier("A.B", ValeurPropEntier(2)); }),
            "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  // The refused change must leave A as it was, not turn it into a bag.
  EXPECT_EQ(p->LireEntier("A", 0), 1);
  EXPECT_EQ(MessageDeProprietes<EExceptionProprieteInexistante>([&] { (void)p->Lire("Z"); }), "Propriété non trouvée : Z");
}

TEST(Proprietes, NamesIgnoreCaseAndSortAsTheLocale) {
  auto p = CreerPossede<TProprietes>();
  p->Modifier("X", ValeurPropEntier(1));
  // Modifier adds a missing name and replaces an existing one, even with a value of another kind.
  // The entry keeps its first spelling, so the list below shows "X".
  p->Modifier("x", ValeurPropChaine("texte"));
  ASSERT_EQ(p->Nombre(), 1);
  EXPECT_EQ(p->Lire("X").Genre(), tvString);
  EXPECT_THROW(p->Ajouter("x", ValeurPropEntier(2)), EExceptionListeProprietes);
  EXPECT_EQ(p->LireChaine("X", ""), "texte");  // unchanged by the refused add

  for (const char* nom : {"f", "é", "b", "A", ""}) p->Ajouter(nom, ValeurPropBooleen(1));
  std::vector<std::string> noms;
  std::string nom;
  for (int i = 0; i < p->Nombre(); ++i) {
    (void)p->LireParIndex(i, nom);
    noms.push_back(nom);
  }
  // Order by byte values would put "X" before "b" and "é" last. Here case is ignored and "é" sorts
  // with the e's, between "b" and "f".
  EXPECT_EQ(noms, (std::vector<std::string>{"", "A", "b", "é", "f", "X"}));
  EXPECT_TRUE(p->LireBooleen("", false));  // an empty name is an entry
  // Six entries have indexes 0 to 5, so 6 is the first one out of range.
  EXPECT_EQ(MessageDeProprietes<EExceptionProprieteInexistante>([&] { (void)p->LireParIndex(6, nom); }),
            "Index propriété hors limites (6)");
  EXPECT_THROW((void)p->LireParIndex(-1, nom), EExceptionListeProprietes);
}

TEST(Proprietes, TypedReadersCheckTheKind) {
  auto p = CreerPossede<TProprietes>();
  // The length is given because a plain literal would already stop at the zero: 5 + 1 + 6 = 12
  // bytes, "è" taking two in UTF-8.
  p->Ajouter("T", ValeurPropChaine(std::string("avant\0après", 12)));
  // 4000000000 is above the signed 32-bit maximum of 2147483647, so it must stay unsigned all the
  // way.
  p->Ajouter("C", ValeurPropCardinal(4000000000u));
  EXPECT_EQ(p->LireEntier("absent", 7), 7);
  EXPECT_EQ(p->LireChaine("absent", "d"), "d");
  EXPECT_EQ(p->LireChaine("T", ""), "avant");  // a text is cut at its character 0
  EXPECT_EQ(p->LireCardinal("C", 0), 4000000000u);
  // The default stands in for a missing name only. An entry of another kind raises, even though a
  // default was given.
  EXPECT_EQ(MessageDeProprietes<EExceptionProprieteTypeMismatch>([&] { (void)p->LireEntier("T", 7); }),
            "Type mismatch : 0 attendu 4 trouvé");
  EXPECT_THROW((void)p->Lire("C").Int64(), EExceptionProprieteTypeMismatch);
  EXPECT_THROW((void)p->Lire("C").Proprietes(), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, EnumeratorYieldsTheLeavesDepthFirst) {
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("B", ValeurPropEntier(1));
  p->Ajouter("A.Z", ValeurPropEntier(2));
  p->Ajouter("A.Y", ValeurPropProprietes(CreerPossede<TProprietes>()));
  // The empty bag A.Y yields nothing, not even its own name. Once it holds K.L, the full path of
  // that leaf appears.
  EXPECT_EQ(NomsEnumeres(*p), (std::vector<std::string>{"A.Z", "B"}));
  p->Ajouter("A.Y.K.L", ValeurPropEntier(3));
  EXPECT_EQ(NomsEnumeres(*p), (std::vector<std::string>{"A.Y.K.L", "A.Z", "B"}));
  auto en = p->GetEnumerator();
  ASSERT_TRUE(en->MoveNext());
  EXPECT_EQ(en->Current().Valeur.Entier(), 3);
  EXPECT_TRUE(en->Current().Valeur.Possede());
  EXPECT_TRUE(NomsEnumeres(*CreerPossede<TProprietes>()).empty());
}

TEST(Proprietes, CopyOutlivesItsSource) {
  auto source = CreerPossede<TProprietes>();
  const std::uint8_t octets[] = {1, 2, 3};
  source->Ajouter("Bloc", TProprietes::TValeurProp::CreateBlob(octets, 3));
  source->Ajouter("Sous.Texte", ValeurPropChaine("é"));
  // Kept for its address only; the bag it points to goes away with the source.
  TProprietes* sousSource = source->Lire("Sous").Proprietes();
  // The copy is made while the source still lives, so its nested bag must have another address.
  // Everything read after the reset has to come from the copy's own storage.
  auto copie = source->Copier();
  source.reset();
  const auto bloc = copie->Lire("Bloc").Bloc();
  EXPECT_EQ(std::vector<std::uint8_t>(bloc.begin(), bloc.end()), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(copie->LireChaine("Sous.Texte", ""), "é");
  EXPECT_NE(copie->Lire("Sous").Proprietes(), sousSource);

  // Adding a view stores a copy of its own; a temporary's bag is taken over.
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("V", copie->Lire("Sous"));
  EXPECT_NE(p->Lire("V").Proprietes(), copie->Lire("Sous").Proprietes());
  auto sac = CreerPossede<TProprietes>();
  // The raw address is noted before ownership moves, to show later that this very bag was stored
  // and not a copy.
  TProprietes* brut = sac.get();
  TypeValeurProp temporaire = ValeurPropProprietes(std::move(sac));
  // This copy must come before the move below, which hands the bag of temporaire to p.
  TypeValeurProp copieTemporaire = temporaire;  // holds a bag of its own
  p->Ajouter("T", std::move(temporaire));
  EXPECT_EQ(p->Lire("T").Proprietes(), brut);
  EXPECT_NE(copieTemporaire.Proprietes(), brut);
}

TEST(Proprietes, ExtractHandsTheNestedBagOver) {
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("A.B.C", ValeurPropEntier(1));
  p->Ajouter("N", ValeurPropEntier(2));
  // The caller becomes the owner of the bag. Only the last part of the path is removed, so A
  // stays, now empty.
  TPossede<TProprietes> b = p->Extraire("a.b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->LireEntier("C", 0), 1);
  EXPECT_FALSE(p->Existe("A.B"));
  EXPECT_TRUE(p->Existe("A"));
  // A missing path gives null without raising, unlike a path through a value that is no bag.
  EXPECT_EQ(p->Extraire("absent.x"), nullptr);
  EXPECT_EQ(p->Extraire("N"), nullptr);  // not a bag: removed, nothing handed over
  EXPECT_FALSE(p->Existe("N"));
  p->Vider();
  EXPECT_EQ(p->Nombre(), 0);
}

TEST(Proprietes, EqualValues) {
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("S", ValeurPropProprietes(nullptr));
  std::array<std::uint8_t, 32> e{};
  e[3] = 8;
  p->AjouterEnsemble("E", e.data(), 32);
  const std::uint8_t bloc[] = {5, 6};
  p->Ajouter("B", TProprietes::TValeurProp::CreateBlob(bloc, 2));
  p->Ajouter("B1", TProprietes::TValeurProp::CreateBlob(bloc, 1));
  struct Cas {
    TypeValeurProp a, b;
    bool egaux;
  };
  // Kinds must match before values count, so integer 1 differs from cardinal 1. Texts respect
  // case, although names do not, and booleans compare as stored, so 1 and 2 differ. Bags are equal
  // only when they are the same bag: a copy with the same content is not.
  const Cas cas[] = {
      {ValeurPropEntier(1), ValeurPropCardinal(1), false},
      {ValeurPropExtended(1.0), ValeurPropExtended(1.0 + 2.2e-16), false},  // the tolerance is below a step
      {ValeurPropExtended(3e20), ValeurPropExtended(3e20), true},
      {ValeurPropExtended(0.0), ValeurPropExtended(1e-17), true},
      {ValeurPropChaine("a"), ValeurPropChaine("A"), false},
      {ValeurPropBooleen(1), ValeurPropBooleen(2), false},
      {ValeurPropDateTime(45000.5), ValeurPropDateTime(45000.5), true},
      {p->Lire("S"), p->Lire("S"), true},
      {p->Lire("S"), ValeurPropProprietes(p->Lire("S").Proprietes()->Copier()), false},
      {p->Lire("E"), p->Lire("E"), true},
      {p->Lire("B"), p->Lire("B1"), false},
      {p->Lire("B"), p->Lire("B"), true},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(ValeursPropEgales(cas[i].a, cas[i].b), cas[i].egaux) << i;
}

enum class TCouleurOption : std::uint8_t { Rouge, Vert, Bleu };

TEST(Proprietes, ExchangesOfOptionEditors) {
  auto p = CreerPossede<TProprietes>();
  std::int32_t n = 5;
  std::string t = "texte";
  bool b = true;
  double d = 1.25;
  TCouleurOption c = TCouleurOption::Bleu;
  std::array<std::uint8_t, 4> ens{1, 2, 3, 4};
  // One call serves both directions: seEcrire puts the variable into the bag and seLire fills it
  // from the bag, so an editor can use the same list of calls for both.
  p->EchangerEntier("O.N", n, seEcrire);
  p->EchangerChaine("O.T", t, seEcrire);
  p->EchangerBooleen("O.B", b, seEcrire);
  p->EchangerExtended("O.D", d, seEcrire);
  p->EchangerOctet("O.C", c, seEcrire);
  p->EchangerEnsemble("O.E", ens.data(), seEcrire, 4);
  p->EchangerEntier("O.X", n, static_cast<TSensEchange>(2));  // another direction does nothing
  EXPECT_FALSE(p->Existe("O.X"));
  EXPECT_EQ(p->Lire("O.C").Genre(), tvInteger);

  // Every variable is cleared first, so the values checked below can only have come from the bag.
  n = 0, t.clear(), b = false, d = 0, c = TCouleurOption::Rouge, ens = {};
  p->EchangerEntier("O.N", n, seLire);
  p->EchangerChaine("O.T", t, seLire);
  p->EchangerBooleen("O.B", b, seLire);
  p->EchangerExtended("O.D", d, seLire);
  p->EchangerOctet("O.C", c, seLire);
  p->EchangerEnsemble("O.E", ens.data(), seLire, 4);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(t, "texte");
  EXPECT_TRUE(b);
  EXPECT_EQ(d, 1.25);
  EXPECT_EQ(c, TCouleurOption::Bleu);
  EXPECT_EQ(ens, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
  // Reading a missing entry leaves the variable alone, so the value it had acts as the default.
  std::int64_t absent = 9;
  p->EchangerInt64("O.Absent", absent, seLire);
  EXPECT_EQ(absent, 9);
  EXPECT_THROW(p->EchangerChaine("O.N", t, seLire), EExceptionProprieteTypeMismatch);

  // A set read into more than its 32 bytes gives its 32 bytes only.
  std::array<std::uint8_t, 40> grand;
  // The 0xAA filling shows which bytes are written. Byte 31 turns to 0 because the 4 bytes stored
  // were completed to 32; byte 32 keeps 0xAA.
  grand.fill(0xAA);
  EXPECT_TRUE(p->LireEnsemble("O.E", grand.data(), 40));
  EXPECT_EQ(grand[3], 4);
  EXPECT_EQ(grand[31], 0);
  EXPECT_EQ(grand[32], 0xAA);
  EXPECT_FALSE(p->LireEnsemble("O.Absent", grand.data(), 4));
}

}  // namespace
}  // namespace brevanor
