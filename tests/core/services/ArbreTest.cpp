#include <gtest/gtest.h>

#include "common/RamasseMiettes.h"

#include "core/services/Arbre.h"
#include "core/services/RamasseMiettes.h"
#include "core/services/Resultat.h"
#include "platform/Conversion.h"

using namespace brevanor;

namespace {

int arbreDetruits = 0;
class TNoeudCompte : public TArbre {
  BV_CLASSE(TNoeudCompte)

 public:
  ~TNoeudCompte() override { ++arbreDetruits; }
};
BV_DEFINIR_CLASSE(TNoeudCompte, TArbre)

// A host object that answers INoeud through its delegate.
class THote : public TObjetInterfacable {
  BV_CLASSE(THote)

 public:
  void Construire() override { Delegue = Creer<TDelegueNoeud>(static_cast<IInterface*>(this)); }
  ~THote() override { LibererEtNil(Delegue); }
  INoeud* N() { return Delegue; }

 protected:
  void* InterfaceDeleguee(const TGUID& iid) override { return Delegue->Classe().TrouverInterface(Delegue, iid); }
  TDelegueNoeud* Delegue = nullptr;
};
BV_DEFINIR_CLASSE(THote, TObjetInterfacable)

// A tree whose stream holds, as its one child, an error: an object that is no tree.
class TArbreAvecIntrus : public TArbre {
  BV_CLASSE(TArbreAvecIntrus)

 public:
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override {
    TCustomSerializable::Ecrire(f, s);
    f->EcrireEntier(2);
    TPossede<TArbre> enfant(Creer<TArbre>());
    f->EcrireObjet(enfant.get(), s);
    TPossede<TErreur> intrus(Creer<TErreur>("pas un arbre"));
    f->EcrireObjet(intrus.get(), s);
  }
};
BV_DEFINIR_CLASSE(TArbreAvecIntrus, TArbre)


}  // namespace

TEST(Arbre, AddingRefusesSelfAndRepeats) {
  auto racine = CreerPossede<TArbre>();
  auto* a = Creer<TArbre>();
  EXPECT_EQ(racine->Ajouter(racine.get()), -1);
  EXPECT_EQ(racine->Ajouter(nullptr), -1);
  EXPECT_EQ(racine->Ajouter(a), 0);
  EXPECT_EQ(racine->Ajouter(a), -1);
  EXPECT_EQ(racine->NombreEnfants(), 1);
  EXPECT_EQ(a->GetParent(), racine.get());
}

TEST(Arbre, AddingAnAncestorMovesItUnderTheNode) {
  auto p = CreerPossede<TArbre>();
  auto* a = Creer<TArbre>();
  auto* n = Creer<TArbre>();
  p->Ajouter(a);
  a->Ajouter(n);
  // N takes A's place under P, then A moves under N.
  EXPECT_EQ(n->Ajouter(a), 0);
  EXPECT_EQ(n->GetParent(), p.get());
  EXPECT_EQ(a->GetParent(), n);
  EXPECT_EQ(p->NombreEnfants(), 1);
  EXPECT_EQ(p->Enfant(0), n);
  EXPECT_EQ(a->NombreEnfants(), 0);
}

TEST(Arbre, RetirerOnlyInsideTheSubtree) {
  auto p = CreerPossede<TArbre>();
  auto autre = CreerPossede<TArbre>();
  auto* a = Creer<TArbre>();
  p->Ajouter(a);
  EXPECT_FALSE(p->Retirer(autre.get()));
  EXPECT_EQ(p->NombreEnfants(), 1);
  EXPECT_TRUE(p->Retirer(a));
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(p->NombreEnfants(), 0);
  a->Free();
}

TEST(Arbre, DestructionFreesEachNodeOnce) {
  arbreDetruits = 0;
  auto* p = Creer<TNoeudCompte>();
  auto* a = Creer<TNoeudCompte>();
  auto* b = Creer<TNoeudCompte>();
  p->Ajouter(a);
  a->Ajouter(b);
  p->Ajouter(Creer<TNoeudCompte>());
  // A node freed on its own leaves its parent: the parent does not free it again.
  b->Free();
  EXPECT_EQ(arbreDetruits, 1);
  EXPECT_EQ(a->NombreEnfants(), 0);
  p->Free();
  EXPECT_EQ(arbreDetruits, 4);
}

TEST(Arbre, WrittenAndReadBackWithItsShape) {
  EnregistrerClasse(TNoeudCompte::ClasseStatique());
  for (bool avecTaille : {false, true}) {
    auto p = CreerPossede<TArbre>();
    auto* a = Creer<TNoeudCompte>();
    p->Ajouter(a);
    a->Ajouter(Creer<TArbre>());
    a->Ajouter(Creer<TArbre>());
    p->Ajouter(Creer<TArbre>());
    TPossede<TCustomFormatter> f(avecTaille ? static_cast<TCustomFormatter*>(Creer<TBinaryFormatterWithSize>())
                                            : Creer<TBinaryFormatter>());
    f->EcrireObjet(p.get());
    f->SetPosition(0);
    TPossede<TObject> lu(f->LireObjet());
    auto* q = dynamic_cast<TArbre*>(lu.get());
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->NombreEnfants(), 2);
    EXPECT_EQ(q->Enfant(0)->NomClasse(), "TNoeudCompte");
    EXPECT_EQ(q->Enfant(0)->NombreEnfants(), 2);
    EXPECT_EQ(q->Enfant(0)->Enfant(1)->GetParent(), q->Enfant(0));
    EXPECT_EQ(q->Enfant(1)->GetParent(), q);
  }
}

// A child that is no tree is the invalid conversion, as other readers answer it; what the
// read made is freed (the leak check of the test run sees nothing left).
TEST(Arbre, AChildThatIsNoTreeIsAnInvalidConversion) {
  EnregistrerClasse(TArbreAvecIntrus::ClasseStatique());
  for (bool avecTaille : {false, true}) {
    auto p = CreerPossede<TArbreAvecIntrus>();
    TPossede<TCustomFormatter> f(avecTaille ? static_cast<TCustomFormatter*>(Creer<TBinaryFormatterWithSize>())
                                            : Creer<TBinaryFormatter>());
    f->EcrireObjet(p.get());
    f->SetPosition(0);
    EXPECT_THROW(TPossede<TObject>(f->LireObjet()), platform::EConversionInvalide) << avecTaille;
  }
  ExecuterRamasseMiettes();
}

TEST(Arbre, TemporaryNodeIsCollectedWhileARoot) {
  auto p = CreerPossede<TArbre>();
  auto* t = Creer<TArbreTemporaire>();
  EXPECT_FALSE(t->EstTemporaire());  // not temporary until given no parent
  p->Ajouter(t);
  EXPECT_FALSE(t->EstTemporaire());
  p->Retirer(t);
  EXPECT_TRUE(t->EstTemporaire());
  p->Ajouter(t);
  EXPECT_FALSE(t->EstTemporaire());
  p->Retirer(t);
  ExecuterRamasseMiettes();  // frees t
}

TEST(Noeud, InterfaceTreeThroughDelegates) {
  auto r = CreerPossede<THote>();
  auto a = CreerPossede<THote>();
  auto b = CreerPossede<THote>();
  auto c = CreerPossede<THote>();
  a->N()->SetParent(r->N());
  b->N()->SetParent(r->N());
  r->N()->AjouterFils(c->N());  // through the parent
  EXPECT_EQ(r->N()->NombreFils(), 3);
  EXPECT_EQ(c->N()->GetParent(), r->N());
  EXPECT_EQ(r->N()->GetFils(1), b->N());
  auto d = CreerPossede<THote>();
  d->N()->SetParent(a->N());
  EXPECT_EQ(d->N()->Racine(), r->N());
  EXPECT_EQ(r->N()->Racine(), r->N());
  TArrayOfIInterface* desc = r->N()->Descendants();
  ASSERT_EQ(desc->NombreElements(), 4);  // a, d, b, c: depth first
  EXPECT_EQ(NoeudDe(desc->ElementDeRang(1)), d->N());
  TArrayOfIInterface* feuilles = r->N()->Feuilles();
  EXPECT_EQ(feuilles->NombreElements(), 3);  // d, b, c
  TArrayOfIInterface* feuillesD = d->N()->Feuilles();
  ASSERT_EQ(feuillesD->NombreElements(), 1);
  EXPECT_EQ(NoeudDe(feuillesD->ElementDeRang(0)), d->N());
  EXPECT_EQ(d->N()->Ascendants()->NombreElements(), 2);
  // Arrays answered hold references to the nodes: they go before the nodes do.
  TSingletonRamasseMiettes::ClasseStatique().Retirer(desc);
  TSingletonRamasseMiettes::ClasseStatique().Retirer(feuilles);
  desc->Free();
  feuilles->Free();
  // The host answers INoeud.
  EXPECT_EQ(a->Comme<INoeud>(), a->N());
  // Removing the last child frees the children array.
  d->N()->SetParent(nullptr);
  EXPECT_EQ(a->N()->NombreFils(), 0);
  // Freeing a host detaches it from its parent.
  b.reset();
  EXPECT_EQ(r->N()->NombreFils(), 2);
  // The children arrays are temporary objects: a collection detaches the children (and
  // frees the arrays answered above).
  ExecuterRamasseMiettes();
  EXPECT_EQ(r->N()->NombreFils(), 0);
  EXPECT_EQ(a->N()->GetParent(), nullptr);
}
