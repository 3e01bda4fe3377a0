/*
 * Tests how results report their kind, gather other results as children, and survive a binary
 * stream alone, as a tree or inside an exception. They are temporary from creation, so the tests
 * mostly hold them by plain pointer and run the collector at the end to free them. The top object
 * read from a stream is not enrolled by the reading, so the test must either own it or enrol it,
 * while children read under it go to the collector.
 */
#include <gtest/gtest.h>

#include "common/RamasseMiettes.h"

#include "containers/ArrayOfObject.h"
#include "core/services/RamasseMiettes.h"
#include "core/services/Resultat.h"

using namespace brevanor;

namespace {

// A result whose stream holds, as its one child, an array that its stream says does not own
// its element, an error.
class TResultatAvecTableau : public TResultat {
  BV_CLASSE(TResultatAvecTableau)

 public:
  // Calls the write of TSerializable directly, then writes a child count of 1 and the child by
  // hand, so the stream can hold a child that is no result.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override {
    TSerializable::Ecrire(f, s);
    f->EcrireEntier(1);
    TPossede<TErreur> element(Creer<TErreur>("perdu"));
    // Declared after the element, so it is destroyed first, while the error it points to still
    // exists.
    TPossede<TArrayOfTObject> tableau(Creer<TArrayOfTObject>(32, true, false, false));
    tableau->Ajouter(element.get());
    f->EcrireObjet(tableau.get(), s);
  }
};
BV_DEFINIR_CLASSE(TResultatAvecTableau, TResultat)

}  // namespace

TEST(Resultat, KindsOfResults) {
  auto* r = Creer<TResultat>();
  EXPECT_EQ(r->Message(), "");
  EXPECT_FALSE(r->EstErreur());
  EXPECT_FALSE(r->EstAnnulation());
  EXPECT_TRUE(r->EstTemporaire());  // results are created temporary
  // This class answers true to both questions, whereas a status of 16 below is a cancellation
  // without being an error.
  auto* a = Creer<TErreurAnnulation>("stop");
  EXPECT_TRUE(a->EstErreur());
  EXPECT_TRUE(a->EstAnnulation());
  EXPECT_EQ(a->Message(), "stop");
  struct Cas {
    std::uint8_t statut;
    bool annulation, erreur, avertissement, tracer, afficher;
  };
  // Statuses are sums of bits: 4 alone is an error, and 132 = 128 + 4 is an error that is also to
  // be traced and displayed. In 72 = 64 + 8 the result is a warning to be traced but not
  // displayed.
  for (const Cas& c : {Cas{16, true, false, false, false, false}, Cas{4, false, true, false, false, false},
                       Cas{72, false, false, true, true, false}, Cas{132, false, true, false, true, true},
                       Cas{168, false, false, true, true, true}}) {
    auto* s = Creer<TErreurStatut>("m", c.statut);
    EXPECT_EQ(s->EstAnnulation(), c.annulation) << int(c.statut);
    EXPECT_EQ(s->AvecErreur(), c.erreur) << int(c.statut);
    EXPECT_EQ(s->AvecAvertissement(), c.avertissement) << int(c.statut);
    EXPECT_EQ(s->ATracer(), c.tracer) << int(c.statut);
    EXPECT_EQ(s->AAfficher(), c.afficher) << int(c.statut);
  }
  ExecuterRamasseMiettes();
}

TEST(Resultat, ErreurStatutDepuisErreur) {
  // No error in means no status result out, so a caller can pass on a null error unchecked.
  EXPECT_EQ(TErreurStatut::DepuisErreur(nullptr, 4), nullptr);
  auto* e = Creer<TErreur>("ORA-00942");
  // The database code in the message is replaced by a readable sentence, while the status is kept
  // as given.
  TErreurStatut* s = TErreurStatut::DepuisErreur(e, 132);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message(), "Le système de base de données a signalé une erreur.");
  EXPECT_EQ(s->GetStatut(), 132);
  ExecuterRamasseMiettes();
}

TEST(Resultat, AjouterAKeepsTheFirstMessage) {
  TResultat* collecte = nullptr;
  // A null error makes no container, so collecte stays null as long as nothing has failed.
  TErreur::AjouterA(nullptr, collecte, "rien");
  EXPECT_EQ(collecte, nullptr);
  auto* e1 = Creer<TErreur>("fichier illisible");
  auto* e2 = Creer<TErreur>("en-tête");
  // The first error creates the container with this context as its message. The next call finds it
  // there, adds its error and drops its own context.
  TErreur::AjouterA(e1, collecte, "Lecture de la base");
  TErreur::AjouterA(e2, collecte, "autre contexte");
  ASSERT_NE(collecte, nullptr);
  EXPECT_EQ(collecte->Message(), "Lecture de la base");
  ASSERT_EQ(collecte->NombreResultats(), 2);
  // Compares addresses: the children are the very objects passed in, not copies.
  EXPECT_EQ(collecte->Resultat(0), e1);
  EXPECT_EQ(collecte->Resultat(1), e2);
  ExecuterRamasseMiettes();
}

TEST(Resultat, TreeOfResultsRoundTrips) {
  for (bool avecTaille : {false, true}) {
    auto* racine = Creer<TErreur>("racine");
    for (int i = 0; i < 3; ++i) {
      auto* e = Creer<TErreur>("fils " + std::to_string(i));
      racine->AjouterResultat(e);
      // Child i gets i children of its own, that is 0, 1 and 2, so a child read back in the wrong
      // place shows in the counts.
      for (int k = 0; k < i; ++k) e->AjouterResultat(Creer<TErreurAnnulation>("petit-fils"));
    }
    // The cast gives both branches one pointer type; the two formatter classes do not convert to
    // each other.
    TPossede<TCustomFormatter> f(avecTaille ? static_cast<TCustomFormatter*>(Creer<TBinaryFormatterWithSize>())
                                            : Creer<TBinaryFormatter>());
    f->EcrireObjet(racine);
    f->SetPosition(0);
    auto* lu = dynamic_cast<TErreur*>(f->LireObjet());
    ASSERT_NE(lu, nullptr);
    // Reading keeps the flag as data; the reader applies it.
    EXPECT_TRUE(lu->GetTemporaire());
    EXPECT_FALSE(lu->EstTemporaire());
    // Hands the object read to the collector; without this the pass at the end of the loop would
    // not free it.
    lu->RendreTemporaire();
    EXPECT_EQ(lu->Message(), "racine");
    ASSERT_EQ(lu->NombreResultats(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lu->Resultat(i)->Message(), "fils " + std::to_string(i));
      ASSERT_EQ(lu->Resultat(i)->NombreResultats(), i);
      // The first child has no children, so there is nothing to look at under it.
      if (i > 0) {
        EXPECT_TRUE(lu->Resultat(i)->Resultat(0)->EstAnnulation());
      }
    }
    ExecuterRamasseMiettes();
  }
}

// A result read as another's child, or as an exception's result, lives with the collector
// whatever the flag its stream says (the flag stays data): neither the tree nor the exception
// owns it, so nothing read is left to nobody.
TEST(Resultat, AResultReadUnderAnotherLivesWithTheCollectorWhateverItsFlag) {
  auto* racine = Creer<TErreur>("racine");  // temporary: the collector frees it
  // Owned by the test because it is not temporary. It outlives the collector run at the end, which
  // frees the root that refers to it.
  TPossede<TResultat> permanent(Creer<TResultat>(false));
  TResultat* enfant = permanent.get();
  ASSERT_FALSE(enfant->GetTemporaire());
  racine->AjouterResultat(enfant);
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(racine);
  f->SetPosition(0);
  // Owned here because reading does not enrol the top object, although its child is enrolled.
  TPossede<TObject> lu(f->LireObjet());
  auto* relu = dynamic_cast<TErreur*>(lu.get());
  ASSERT_NE(relu, nullptr);
  ASSERT_EQ(relu->NombreResultats(), 1);
  EXPECT_FALSE(relu->Resultat(0)->GetTemporaire());
  EXPECT_TRUE(EstDansRamasseMiettes(relu->Resultat(0)));

  auto g = CreerPossede<TBinaryFormatter>();
  g->EcrireObjet(enfant);
  g->SetPosition(0);
  {
    // The inner block ends the exception before the collector runs and frees the result it refers
    // to.
    EResultat x(nullptr);
    x.Lire(g.get(), nullptr);
    ASSERT_NE(x.GetResultat(), nullptr);
    EXPECT_TRUE(EstDansRamasseMiettes(ObjetDe(x.GetResultat())));
  }
  lu.reset();

  // A child that is no result is dropped with what its read made (the leak check of the test
  // run finds nothing left).
  EnregistrerClasse(TResultatAvecTableau::ClasseStatique());
  // Its class was registered just above, because reading finds a class by the name in the stream.
  auto* avecTableau = Creer<TResultatAvecTableau>();
  auto h = CreerPossede<TBinaryFormatter>();
  h->EcrireObjet(avecTableau);
  h->SetPosition(0);
  TPossede<TObject> sansEnfant(h->LireObjet());
  ASSERT_NE(dynamic_cast<TResultat*>(sansEnfant.get()), nullptr);
  // The stream announces one child, but an array is not a result, so none is kept.
  EXPECT_EQ(static_cast<TResultat*>(sansEnfant.get())->NombreResultats(), 0);
  ExecuterRamasseMiettes();
}

TEST(Resultat, LeverRaisesTheResult) {
  auto* e = Creer<TErreur>("refus");
  try {
    e->Lever();
    // Reached only if the call above returns instead of throwing.
    FAIL();
  } catch (const EResultat& x) {
    EXPECT_STREQ(x.what(), "refus");
    // The exception carries the same object, not a copy. The collector still holds it, so it can
    // be used again after the catch.
    EXPECT_EQ(x.GetResultat(), static_cast<IResultat*>(e));
  }
  EExceptionLectureFichier sansResultat(nullptr);
  // With no result to take a message from, the text is empty and not null.
  EXPECT_STREQ(sansResultat.what(), "");
  EExceptionAbandonLecture abandon(7, e);
  EXPECT_EQ(abandon.GetRaison(), 7);
  EXPECT_STREQ(abandon.what(), "refus");
  ExecuterRamasseMiettes();
}

TEST(Resultat, EResultatTravelsAsItsResult) {
  {
    auto* e = Creer<TErreur>("à transmettre");
    EResultat x(e);
    EXPECT_TRUE(x.EstSerialisable());
    auto f = CreerPossede<TBinaryFormatter>();
    x.Ecrire(f.get(), nullptr);
    f->SetPosition(0);
    // Starts with no result, so the one found after reading can only come from the stream.
    EResultat y(nullptr);
    y.Lire(f.get(), nullptr);
    ASSERT_NE(y.GetResultat(), nullptr);
    EXPECT_EQ(y.GetResultat()->Message(), "à transmettre");
  }
  ExecuterRamasseMiettes();  // results are temporary: freed once the exceptions are gone
}
