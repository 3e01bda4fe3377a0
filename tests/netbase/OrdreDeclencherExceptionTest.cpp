/*
 * Exercises a network order that carries an error and raises it when handled. The error sits in
 * object parameter 0 and a serialisable exception in parameter 1, reached through typed accessors.
 * The tests raise the error, send the order through the binary formatter in request and response
 * form, and follow who owns an object set by hand as against one read from a stream.
 */
#include <gtest/gtest.h>

#include "containers/ArraysValeurs.h"
#include "netbase/OrdreDeclencherException.h"
#include "netbase/OutilsReseau.h"
#include "platform/Conversion.h"

namespace brevanor::test {
namespace {

TEST(OrdreDeclencherException, LeveLErreurPorteeDansLesDeuxTraitements) {
  TPossede<TOrdreDeclencherException> ordre(Creer<TOrdreDeclencherException>(nullptr));
  TErreur* erreur = Creer<TErreur>("Refus du serveur");
  ordre->SetErreurPourException(erreur);
  // One order serves both rounds, so the first raise must leave its error in place for the second.
  for (int k = 0; k < 2; ++k) {
    try {
      if (k == 0)
        ordre->Traiter();
      else
        ordre->TraiterReponse();
      // Unlike FAIL, this does not leave the test, so the second round still runs.
      ADD_FAILURE() << "nothing raised";
    } catch (const EResultat& e) {
      EXPECT_EQ(e.GetResultat()->Message(), "Refus du serveur");
    }
  }
}

TEST(OrdreDeclencherException, ParametresDansLesDeuxParties) {
  TPossede<TOrdreDeclencherException> ordre(Creer<TOrdreDeclencherException>(nullptr));
  ordre->SetErreurPourException(Creer<TErreur>("E"));
  // The casts give both modes one pointer type, as the elements of a braced list in a range-for
  // must agree.
  for (const TClasseFormatSerialisationMeta* mode :
       {static_cast<const TClasseFormatSerialisationMeta*>(&TFSModeRequete::ClasseStatique()),
        static_cast<const TClasseFormatSerialisationMeta*>(&TFSModeReponse::ClasseStatique())}) {
    auto f = CreerPossede<TBinaryFormatter>();
    f->EcrireObjet(ordre.get(), mode);
    auto l = Lecteur(Octets(f.get()));
    TPossede<TOrdreReseau> lu(LireOrdre(l.get()));
    auto* relu = dynamic_cast<TOrdreDeclencherException*>(lu.get());
    ASSERT_NE(relu, nullptr);
    ASSERT_NE(relu->GetErreurPourException(), nullptr);
    EXPECT_EQ(relu->GetErreurPourException()->Message(), "E");
    // Parameter 1 was never set, and an empty parameter reads back as null.
    EXPECT_EQ(relu->GetExceptionSerialisable(), nullptr);
  }
  // An object of another class than the property declares is refused.
  TPossede<TOrdreDeclencherException> faux(Creer<TOrdreDeclencherException>(nullptr));
  TPossede<TObjetException> pasUneErreur(Creer<TObjetException>("pas une erreur"));
  // The untyped setter accepts an object of any class, so the wrong one is written without
  // complaint and refused only on reading.
  faux->SetObjetParametre(0, pasUneErreur.get());
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(faux.get(), &TFSModeRequete::ClasseStatique());
  auto l = Lecteur(Octets(f.get()));
  EXPECT_THROW(LireOrdre(l.get()), platform::EErreurFlux);
}

// The typed accessors of an order's object parameters: the object stored, nil when empty, the
// invalid conversion for an object of another class.
TEST(OrdreDeclencherException, AccesseursTypesDesParametresObjets) {
  TPossede<TOrdreDeclencherException> ordre(Creer<TOrdreDeclencherException>(nullptr));
  EXPECT_EQ(ordre->GetExceptionParametre(1), nullptr);
  EXPECT_EQ(ordre->GetTableauNumerosParametre(0), nullptr);
  TPossede<TObjetException> exception(Creer<TObjetException>("refus"));
  ordre->SetExceptionParametre(1, exception.get());
  EXPECT_EQ(ordre->GetExceptionParametre(1), exception.get());
  EXPECT_EQ(ordre->GetExceptionSerialisable(), exception.get());
  TPossede<TArrayOfNumero> numeros(Creer<TArrayOfNumero>());
  ordre->SetTableauNumerosParametre(0, numeros.get());
  EXPECT_EQ(ordre->GetTableauNumerosParametre(0), numeros.get());
  // Slot 0 now holds the array and slot 1 the exception, so each of these two accessors meets an
  // object of the wrong class.
  EXPECT_THROW((void)ordre->GetErreurParametre(0), platform::EConversionInvalide);
  EXPECT_THROW((void)ordre->GetTableauNumerosParametre(1), platform::EConversionInvalide);
  // Locals are destroyed in reverse order, so the array and the exception go before the order.
  // Emptying the slots keeps it from pointing at freed objects.
  ordre->SetTableauNumerosParametre(0, nullptr);
  ordre->SetExceptionParametre(1, nullptr);
}

// An object read into an order's parameter is the parameter's: freed with the order, or
// taken by the caller, who owns it from then on.
TEST(OrdreDeclencherException, LObjetLuAppartientAuParametre) {
  TPossede<TOrdreDeclencherException> ordre(Creer<TOrdreDeclencherException>(nullptr));
  TPossede<TErreur> erreur(Creer<TErreur>("E"));
  ordre->SetErreurPourException(erreur.get());
  // An object set by hand stays with its owner, here the local pointer; the order only refers to
  // it.
  EXPECT_FALSE(ordre->Param<TParametreObject>(0)->PossedeValeur());
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(ordre.get(), &TFSModeRequete::ClasseStatique());
  // The same bytes are read twice: the first object is left to its order, the second is taken out.
  for (bool prendre : {false, true}) {
    auto l = Lecteur(Octets(f.get()));
    TPossede<TOrdreReseau> lu(LireOrdre(l.get()));
    auto* relu = dynamic_cast<TOrdreDeclencherException*>(lu.get());
    ASSERT_NE(relu, nullptr);
    auto* parametre = relu->Param<TParametreObject>(0);
    EXPECT_TRUE(parametre->PossedeValeur());
    if (!prendre) continue;  // freed with the order
    // Taking the object empties the slot, so the order no longer frees it.
    TPossede<TObject> pris = parametre->Prendre();
    EXPECT_EQ(relu->GetErreurPourException(), nullptr);
    // The order goes first, so reading the message below shows that the taken error outlives it.
    lu.reset();
    auto* e = dynamic_cast<TErreur*>(pris.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Message(), "E");
  }
}

}  // namespace
}  // namespace brevanor::test
