/*
 * Tests serialisable objects whose published properties are declared in a table per class and held
 * at run time in a parameter list addressed by position. The first tests follow a table into the
 * list and the list through a binary stream and back. The later ones check the exact size of a
 * written property and what reading does with an unknown class or an object of the wrong class.
 * Reading needs the class to be registered, hence the registrations before the streams are read.
 */
#include <gtest/gtest.h>

#include "core/services/RamasseMiettes.h"
#include "core/services/Serialisable.h"

using namespace brevanor;

namespace {

// Properties with the indexes 0 and 2: entry 1 is a placeholder.
class TSalle : public TSerializable {
  BV_CLASSE(TSalle)

 public:
  using TSerializable::TSerializable;
  // The argument is a position in the parameter list and must match the index in the table below,
  // as well as the kind of the property.
  std::string Libelle() const { return GetChaine(0); }
  std::uint32_t Effectif() const { return GetCardinal(2); }
};

// Adds no accessors; it serves to show that its own table is appended to that of its base class.
class TSalleSpecialisee : public TSalle {
  BV_CLASSE(TSalleSpecialisee)

 public:
  using TSalle::TSalle;
};

// The last value of an entry is its position in the list. Going from 0 to 2 leaves a hole, which
// the list fills so that positions and indexes stay equal.
constexpr TProprieteDeclaree proprietesSalle[] = {
    {"Libelle", "String", tkLString, nullptr, true, 0},
    {"Effectif", "Cardinal", tkInteger, nullptr, true, 2},
};
// The first entry goes to position 3, right after the inherited ones. The index of -1 asks for no
// fixed place, and the entry lands at 4.
constexpr TProprieteDeclaree proprietesSpecialisee[] = {
    {"Objet", "TObject", tkClass, &TSalle::ClasseStatique, true, 3},
    {"Poids", "Double", tkFloat, nullptr, true, -1},
};
BV_DEFINIR_CLASSE_COMPLETE(TSalle, TSerializable, ::brevanor::TClasse, proprietesSalle)
BV_DEFINIR_CLASSE_COMPLETE(TSalleSpecialisee, TSalle, ::brevanor::TClasse, proprietesSpecialisee)

TPossede<TObject> AllerRetour(TObject* o, bool avecTaille) {
  // Writes the object, rewinds and reads a new one from the same formatter. The caller owns the
  // object returned, and the one passed in stays with its own owner.
  TPossede<TCustomFormatter> f(avecTaille ? static_cast<TCustomFormatter*>(Creer<TBinaryFormatterWithSize>())
                                          : Creer<TBinaryFormatter>());
  f->EcrireObjet(o);
  f->SetPosition(0);
  return TPossede<TObject>(f->LireObjet());
}

}  // namespace

TEST(Serialisable, ListOfAClassFollowsTheIndexes) {
  auto s = CreerPossede<TSalle>();
  TListeParametresPublies* l = s->GetParametres();
  // Two properties give three elements, because position 1 is filled although nothing is declared
  // there.
  ASSERT_EQ(l->NombreElements(), 3);
  EXPECT_EQ(l->Propriete(0)->GetLibelle(), "Libelle");
  // The type name is stored in capitals, though the table says "String".
  EXPECT_EQ(l->Propriete(0)->GetNomDuType(), "STRING");
  EXPECT_EQ(l->Propriete(1)->GetType(), tkUnknown);  // the placeholder
  EXPECT_EQ(l->Propriete(1)->GetLibelle(), "");
  EXPECT_EQ(l->Propriete(1)->GetNomDuType(), "");
  // The placeholder has a property description but no parameter to hold a value, so the pointer
  // must be checked before use.
  EXPECT_EQ(l->Parametre(1), nullptr);
  EXPECT_EQ(l->Propriete(2)->GetLibelle(), "Effectif");
  s->SetCardinal(2, 30);
  EXPECT_EQ(s->Effectif(), 30u);
  // The kind is checked on access: a text is not converted to a number.
  EXPECT_THROW(s->GetCardinal(0), std::bad_cast);  // a text property

  // Base class first; a property without index takes the next position.
  auto d = CreerPossede<TSalleSpecialisee>();
  // Three inherited elements, placeholder included, plus two of its own.
  ASSERT_EQ(d->GetParametres()->NombreElements(), 5);
  EXPECT_EQ(d->GetParametres()->Propriete(3)->GetClasseValeur(), &TSalle::ClasseStatique());
  EXPECT_EQ(d->GetParametres()->Propriete(4)->GetLibelle(), "Poids");
}

TEST(Serialisable, RoundTripKeepsDescriptionsValuesAndTemporaryFlag) {
  // Without this the name in the stream could not be turned back into a class.
  EnregistrerClasse(TSalle::ClasseStatique());
  for (bool avecTaille : {false, true}) {
    auto* s = Creer<TSalle>(true);  // temporary
    // The accented letter takes more than one byte, so the text must come back with its length in
    // bytes intact.
    s->SetChaine(0, "Labo é");
    s->SetCardinal(2, 24);
    auto lu = AllerRetour(s, avecTaille);
    auto* q = dynamic_cast<TSalle*>(lu.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Libelle(), "Labo é");
    EXPECT_EQ(q->Effectif(), 24u);
    EXPECT_TRUE(q->GetTemporaire());   // the flag is data
    EXPECT_FALSE(q->EstTemporaire());  // reading left the lifetime to its reader
    EXPECT_EQ(q->GetParametres()->GetClasseProprietaire(), &TSalle::ClasseStatique());
    EXPECT_EQ(q->GetParametres()->GetClasseElements(), &TParametrePublie::ClasseStatique());
    ASSERT_EQ(q->GetParametres()->NombreElements(), 3);
    EXPECT_EQ(q->GetParametres()->Propriete(2)->GetNomDuType(), "CARDINAL");
    // Run before the last check on purpose: the source is destroyed, and the copy must still hold
    // its own text.
    TSingletonRamasseMiettes::ClasseStatique().Executer();  // frees s, not q
    EXPECT_EQ(q->Libelle(), "Labo é");
    lu.reset();
  }
}

TEST(Serialisable, WireFormOfAProperty) {
  // Any kind but tkClass writes exactly four items; tkClass adds the class name.
  auto p = CreerPossede<TProprietePubliee>(&TSalle::ClasseStatique(), true, nullptr, tkInteger, "Cardinal", "N");
  auto f = CreerPossede<TBinaryFormatter>();
  p->Ecrire(f.get(), nullptr);
  // A text takes 4 bytes of length plus its characters: "TSalle" is 4 + 6, "N" 4 + 1, "CARDINAL" 4
  // + 8. The kind takes the last 4, which makes 31 bytes.
  EXPECT_EQ(f->GetTaille(), (4 + 6) + (4 + 1) + (4 + 8) + 4);
  auto c = CreerPossede<TProprietePubliee>(&TSalle::ClasseStatique(), true, &TSalle::ClasseStatique(), tkClass,
                                           "TSalle", "O");
  auto g = CreerPossede<TBinaryFormatter>();
  c->Ecrire(g.get(), nullptr);
  // The type name is now "TSALLE", 4 + 6, and the class name adds another 4 + 6, so the total is
  // 39.
  EXPECT_EQ(g->GetTaille(), (4 + 6) + (4 + 1) + (4 + 6) + 4 + (4 + 6));
  // No step is set here, and the properties are indented by four spaces.
  EXPECT_EQ(c->Tracer(false, CreerPossede<TTraceurTexte>().get()),
            "TProprietePubliee\r\n    Libelle = O\r\n    NomDuType = TSALLE\r\n    Type = tkClass\r\n"
            "    Classe = TSalle\r\n");
}

namespace {
// A class that no stream and no construction ever registers.
class TJamaisEnregistree : public TSerializable {
  BV_CLASSE(TJamaisEnregistree)
};
BV_DEFINIR_CLASSE(TJamaisEnregistree, TSerializable)
}  // namespace

TEST(Serialisable, UnknownClassNamesReadAsNil) {
  // The writer needs only the class itself, so the name of an unregistered class can still reach
  // the stream.
  auto p = CreerPossede<TProprietePubliee>(&TJamaisEnregistree::ClasseStatique(), true, nullptr, tkInteger, "Integer",
                                           "N");
  auto f = CreerPossede<TBinaryFormatter>();
  p->Ecrire(f.get(), nullptr);
  f->SetPosition(0);
  auto q = CreerPossede<TProprietePubliee>();
  q->Lire(f.get(), nullptr);
  // The unknown name gives a null class without an exception, and reading goes on: the label that
  // follows is still read correctly.
  EXPECT_EQ(q->GetClasseProprietaire(), nullptr);
  EXPECT_EQ(q->GetLibelle(), "N");
}

TEST(Serialisable, AParameterListOfAnotherClassIsRefused) {
  EnregistrerClasse(TSalle::ClasseStatique());
  auto f = CreerPossede<TBinaryFormatter>();
  // The stream is built by hand up to the place of the parameter list, where a well-formed object
  // of another class is put.
  f->EcrireChaine("TSalle");
  f->EcrireChaine("NIL");
  f->EcrireBooleen(false);
  auto autre = CreerPossede<TParametreCardinal>("x", false);
  f->EcrireObjet(autre.get());  // not a TListeParametresPublies
  f->SetPosition(0);
  // The stream's read error, as for every other malformed stream.
  try {
    f->LireObjet();
    // Reached only if reading accepts the wrong object.
    FAIL();
  } catch (const platform::EErreurFlux& e) {
    EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
  }
}

TEST(Serialisable, APublishedEntryHoldingNoParameterIsRefused) {
  // The description that opens the entry is valid, so the refusal can come only from the object
  // written after it.
  auto p = CreerPossede<TProprietePubliee>(&TSalle::ClasseStatique(), true, nullptr, tkInteger, "Cardinal", "N");
  auto f = CreerPossede<TBinaryFormatter>();
  p->Ecrire(f.get(), nullptr);
  auto autre = CreerPossede<TProprietePubliee>();
  f->EcrireObjet(autre.get());  // a property where a parameter belongs
  f->SetPosition(0);
  auto q = CreerPossede<TParametrePublie>();
  // Lire is called on an existing object, so the stream starts directly with the fields and
  // carries no class name for the entry itself.
  EXPECT_THROW(q->Lire(f.get(), nullptr), platform::EErreurFlux);
}
