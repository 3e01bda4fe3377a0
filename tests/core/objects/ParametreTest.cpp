#include <gtest/gtest.h>

#include <cstring>
#include <typeinfo>

#include "common/RamasseMiettes.h"
#include "core/objects/Parametre.h"

using namespace brevanor;

namespace {

// Writes the parameter as an object, reads it back.
TPossede<TCustomParametre> AllerRetour(TCustomParametre* p, bool avecTaille) {
  TPossede<TCustomFormatter> f(avecTaille ? static_cast<TCustomFormatter*>(Creer<TBinaryFormatterWithSize>())
                                          : Creer<TBinaryFormatter>());
  f->EcrireObjet(p);
  f->SetPosition(0);
  TObject* o = f->LireObjet();
  auto* lu = dynamic_cast<TCustomParametre*>(o);
  EXPECT_NE(lu, nullptr);
  return TPossede<TCustomParametre>(lu);
}

}  // namespace

TEST(Parametre, TypedValuesRoundTripInBothFormats) {
  for (bool avecTaille : {false, true}) {
    auto c = CreerPossede<TParametreCardinal>("Effectif", false);
    c->SetValeur(0xFFFFFFF0u);
    c->SetPosition(4);
    auto lu = AllerRetour(c.get(), avecTaille);
    auto* lc = dynamic_cast<TParametreCardinal*>(lu.get());
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->GetValeur(), 0xFFFFFFF0u);
    EXPECT_EQ(lc->GetNom(), "Effectif");
    EXPECT_EQ(lc->GetPosition(), 4);

    auto s = CreerPossede<TParametreString>("Libelle", false);
    s->SetValeur("Salle 1é");
    auto ls = AllerRetour(s.get(), avecTaille);
    EXPECT_EQ(static_cast<TParametreString*>(ls.get())->GetValeur(), "Salle 1é");

    auto d = CreerPossede<TParametreDuree>("Duree", false);
    d->SetValeur(TypeDureeStockee::VersStockee(TDuree(1.5 / 24)));
    auto ld = AllerRetour(d.get(), avecTaille);
    EXPECT_DOUBLE_EQ(static_cast<TParametreDuree*>(ld.get())->GetValeur().Valeur, 1.5 / 24);
  }
}

TEST(Parametre, SingleIsWidenedOnTheWireAndNarrowedBack) {
  auto p = CreerPossede<TParametreSingle>("x", false);
  p->SetValeur(0.1f);
  auto f = CreerPossede<TBinaryFormatter>();
  p->Ecrire(f.get(), nullptr);
  const auto& o = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  double ecrit = 0;
  std::memcpy(&ecrit, o.data() + o.size() - 8, 8);
  EXPECT_EQ(ecrit, static_cast<double>(0.1f));
  f->SetPosition(0);
  auto q = CreerPossede<TParametreSingle>();
  q->Lire(f.get(), nullptr);
  EXPECT_EQ(q->GetValeur(), 0.1f);
}

TEST(Parametre, ObjectInterfaceAndEmptyValues) {
  auto o = CreerPossede<TParametreObject>("Objet", false);
  auto lo = AllerRetour(o.get(), false);
  EXPECT_EQ(static_cast<TParametreObject*>(lo.get())->GetValeur(), nullptr);

  auto cible = CreerPossede<TParametreCardinal>("c", false);
  auto i = CreerPossede<TParametreInterface>("i", false);
  i->SetValeur(TRef<IInterface>(static_cast<ITracable*>(cible.get())));
  auto li = AllerRetour(i.get(), false);
  EXPECT_FALSE(static_cast<TParametreInterface*>(li.get())->GetValeur());
  i->SetValeur(nullptr);
}

// An object read back belongs to the parameter, never to the collector: a collection pass
// leaves it alive, the parameter frees it when destroyed or when its value is replaced (by a
// value set or by a second read), and Prendre gives it to the caller. The sanitizers watch
// for a use after free, a leak or a second free.
TEST(Parametre, ObjectReadBackIsOwnedByTheParameterUntilTaken) {
  auto valeur = CreerPossede<TParametreInteger>("v", false);
  valeur->SetValeur(-7);
  auto o = CreerPossede<TParametreObject>("Objet", false);
  o->SetValeur(valeur.get());
  const auto entier = [](TObject* lu) { return static_cast<TParametreInteger*>(lu)->GetValeur(); };

  auto lo = AllerRetour(o.get(), false);
  auto* lp = static_cast<TParametreObject*>(lo.get());
  ASSERT_NE(lp->GetValeur(), nullptr);
  EXPECT_NE(lp->GetValeur(), valeur.get());
  EXPECT_TRUE(lp->PossedeValeur());
  EXPECT_LT(PositionDansRamasseMiettes(lp->GetValeur()), 0);
  ExecuterRamasseMiettes();
  EXPECT_EQ(entier(lp->GetValeur()), -7);
  lo.reset();  // frees the object read

  // Replaced by a value set: the object read is freed, the value set stays the caller's.
  lo = AllerRetour(o.get(), false);
  lp = static_cast<TParametreObject*>(lo.get());
  lp->SetValeur(valeur.get());
  EXPECT_FALSE(lp->PossedeValeur());
  EXPECT_EQ(lp->Prendre(), nullptr);
  EXPECT_EQ(lp->GetValeur(), valeur.get());
  lo.reset();
  EXPECT_EQ(valeur->GetValeur(), -7);

  // Read twice into one parameter: the first object is freed by the second read.
  auto f = CreerPossede<TBinaryFormatter>();
  o->Ecrire(f.get(), nullptr);
  o->Ecrire(f.get(), nullptr);
  f->SetPosition(0);
  auto q = CreerPossede<TParametreObject>();
  q->Lire(f.get(), nullptr);
  q->Lire(f.get(), nullptr);
  EXPECT_EQ(entier(q->GetValeur()), -7);

  // Taken: the caller owns it, the parameter holds nothing.
  TPossede<TObject> pris = q->Prendre();
  ASSERT_NE(pris, nullptr);
  EXPECT_EQ(q->GetValeur(), nullptr);
  EXPECT_FALSE(q->PossedeValeur());
  q.reset();
  EXPECT_EQ(entier(pris.get()), -7);
}

// A copy holds the source's object by reference and never frees it.
TEST(Parametre, ObjectCopiedByAssignerStaysTheSourcesOwn) {
  auto valeur = CreerPossede<TParametreInteger>("v", false);
  auto o = CreerPossede<TParametreObject>("Objet", false);
  o->SetValeur(valeur.get());
  auto lo = AllerRetour(o.get(), false);
  auto* lp = static_cast<TParametreObject*>(lo.get());
  auto copie = CreerPossede<TParametreObject>("Copie", false);
  copie->Assigner(lp);
  EXPECT_EQ(copie->GetValeur(), lp->GetValeur());
  EXPECT_FALSE(copie->PossedeValeur());
  copie.reset();
  EXPECT_TRUE(lp->PossedeValeur());
  // Assigning over an owned object frees it.
  lp->Assigner(o.get());
  EXPECT_FALSE(lp->PossedeValeur());
  EXPECT_EQ(lp->GetValeur(), valeur.get());
}

TEST(Parametre, TemporaryFlagIsReadAsDataAndLeavesTheLifetimeToTheReader) {
  auto* p = Creer<TParametreBooleen>("b", true);
  EXPECT_TRUE(p->EstTemporaire());
  auto lu = AllerRetour(p, false);
  EXPECT_TRUE(lu->GetTemporaire());
  // Reading never hands the object to the collector: its reader holds it alone.
  EXPECT_FALSE(lu->EstTemporaire());
  ExecuterRamasseMiettes();  // frees p, not lu
  EXPECT_EQ(lu->GetNom(), "b");
  // The owner that asks for it applies the flag.
  TCustomParametre* q = lu.release();
  q->RendreTemporaire();
  EXPECT_TRUE(q->EstTemporaire());
  ExecuterRamasseMiettes();  // frees q
}

TEST(Parametre, AssignerCopiesNameAndValueAndRefusesAnotherClass) {
  auto a = CreerPossede<TParametreCardinal>("A", false);
  auto b = CreerPossede<TParametreCardinal>("B", false);
  b->SetValeur(12);
  a->Assigner(b.get());
  EXPECT_EQ(a->GetNom(), "B");
  EXPECT_EQ(a->GetValeur(), 12u);
  auto i = CreerPossede<TParametreInteger>("I", false);
  EXPECT_THROW(a->Assigner(i.get()), std::bad_cast);
}

TEST(Parametre, TypeNamesAreRegisteredUpperCased) {
  EXPECT_EQ(TAssociationNomClasse::Trouver("INT64"), &TParametreInt64::ClasseStatique());
  EXPECT_EQ(TAssociationNomClasse::Trouver("Int64"), nullptr);
  EXPECT_EQ(TAssociationNomClasse::Trouver("LONGINT"), &TParametreInteger::ClasseStatique());
  EXPECT_EQ(TAssociationNomClasse::Trouver("UINT32"), &TParametreCardinal::ClasseStatique());
  EXPECT_EQ(TAssociationNomClasse::Trouver("TYPEDUREESTOCKEE"), &TParametreDuree::ClasseStatique());
  EXPECT_EQ(TAssociationNomClasse::Trouver("INCONNU"), nullptr);
  // Creation by class goes through the virtual constructor.
  TPossede<TCustomParametre> p(TAssociationNomClasse::Trouver("STRING")->Creer("Nom", false));
  EXPECT_EQ(p->NomClasse(), "TParametreString");
  EXPECT_EQ(p->GetNom(), "Nom");
}

TEST(Parametre, TraceShowsTheTypeLabelAndValue) {
  auto traceur = CreerPossede<TTraceurTexte>();
  auto b = CreerPossede<TParametreBooleen>("b", false);
  b->SetValeur(true);
  EXPECT_EQ(b->Tracer(false, traceur.get()), "TParametreBooleen\r\n    BOOLEAN\r\n      Valeur = True\r\n");
  auto i = CreerPossede<TParametreInterface>("i", false);
  auto t2 = CreerPossede<TTraceurTexte>();
  EXPECT_EQ(i->Tracer(false, t2.get()), "TParametreInterface\r\n    Interface\r\n");
  b->SetTraceActive(false);
  EXPECT_EQ(b->Tracer(false, traceur.get()), "");
}

TEST(Parametre, DateTraceShowsDateAndTime) {
  auto d = CreerPossede<TParametreTDateTime>("DateDebut", false);
  d->SetValeur(46000.5);  // 9 December 2025, noon
  const std::string trace = d->Tracer(false, CreerPossede<TTraceurTexte>().get());
  EXPECT_NE(trace.find("Valeur = 09/12/2025 12:00:00"), std::string::npos) << trace;
}
