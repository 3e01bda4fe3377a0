// Results by code: messages, detailed texts, gathering, conversions and the exceptions
// that carry them.
#include <gtest/gtest.h>

#include "model/orders/PaysLogiciel.h"
#include "model/orders/ResultatParCode.h"
#include "platform/Flux.h"

namespace brevanor {
namespace {

TEST(ResultatParCode, Messages) {
  struct Cas {
    std::uint32_t module, code;
    const char* message;
  };
  for (const Cas& c : {Cas{54, 37, "Element existant"}, Cas{54, 42, "Ressource inexistante "},
                       Cas{54, 43, "Ressource inexistante"}, Cas{151, 133, "Site de départ inexistant"},
                       Cas{7, 132, ""}, Cas{13, 2, ""}, Cas{13, 1, "Erreur(s) sur traitement tableau"},
                       Cas{2, 132, "Erreur lors de la reconstruction de l'ordre (déserialisation nom de la table)"}}) {
    TPossede<TResultatParCode> r(Creer<TResultatParCode>(c.module, c.code, 5u, false));
    EXPECT_EQ(r->Message(), c.message) << c.module << "/" << c.code;
    EXPECT_TRUE(r->EstErreur());
  }
  TPossede<TResultatParCode> vide(Creer<TResultatParCode>(0u, 0u, NumeroAucun, false));
  EXPECT_FALSE(vide->EstErreur());
  EXPECT_EQ(vide->Message(), "");
  EXPECT_TRUE(vide->EstCodeCommun() == false && vide->EstCodeModule() == false);
}

TEST(ResultatParCode, TexteDetailleEtCumul) {
  TResultatParCode* cumul = nullptr;
  EXPECT_TRUE(CumulerResultat(nullptr, cumul));
  TResultatParCode* premier = Creer<TResultatParCode>(13u, 3u, 4u);
  TResultatParCode* second = Creer<TResultatParCode>(13u, 9u, NumeroAucun);
  EXPECT_FALSE(CumulerResultat(premier, cumul));
  EXPECT_FALSE(CumulerResultat(second, cumul));
  ASSERT_EQ(cumul, premier);
  ASSERT_EQ(cumul->NombreResultats(), 1);
  EXPECT_EQ(cumul->Resultat(0), second);
  EXPECT_EQ(cumul->EnTexteDetaille(0, false),
            " Module = 13 Code = 3 Num(du traiter)= 4 Element inexistant\r\n"
            "-- Module = 13 Code = 9 Num(du traiter)= 4294967295 Suppression impossible");

  TResultatParCode* conteneur = nullptr;
  EXPECT_FALSE(TResultatParCode::AjouterSiErreur(Creer<TResultatParCode>(13u, 3u, 1u), conteneur, 13, 1, 1));
  EXPECT_FALSE(TResultatParCode::AjouterSiErreur(Creer<TErreur>("plain"), conteneur, 13, 1, 1));
  ASSERT_NE(conteneur, nullptr);
  EXPECT_EQ(conteneur->GetCode(), 13u);
  ASSERT_EQ(conteneur->NombreResultats(), 2);
  // A plain error is converted: code 1 with the error's own message.
  auto* converti = dynamic_cast<TResultatParCode*>(conteneur->Resultat(1));
  ASSERT_NE(converti, nullptr);
  EXPECT_EQ(converti->GetCode(), 1u);
  EXPECT_EQ(converti->Message(), "plain");
  EXPECT_FALSE(AjouterResultatParCode(nullptr, conteneur, 0, 0, NumeroAucun));
}

TEST(ResultatParCode, AllerRetourParFlux) {
  TPossede<TResultatParCode> r(Creer<TResultatParCode>(151u, 133u, 8u, false));
  r->AjouterSousResultat(Creer<TResultatParCode>(151u, 132u, 9u));
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(r.get(), nullptr);
  f->SetPosition(0);
  TPossede<TObject> lu(LireObjetDe<TResultat>(f.get()));
  auto* relu = dynamic_cast<TResultatParCode*>(lu.get());
  ASSERT_NE(relu, nullptr);
  RetirerDuRamasseMiettes(relu);
  EXPECT_EQ(relu->GetCode(), 151u);
  EXPECT_EQ(relu->GetNumero(), 8u);
  EXPECT_EQ(relu->NombreResultats(), 1);
  EXPECT_EQ(relu->Message(), "Site de départ inexistant");
}

TEST(ResultatParCode, ExceptionsPorteuses) {
  try {
    LeverErreurParCode(37, 12);
  } catch (const TExceptionInfosResultatParCode& e) {
    EXPECT_STREQ(e.what(), "TExceptionInfosRPCArticleExistant");
    TPossede<TResultatParCode> r(ResultatDepuisException(e, 54));
    RetirerDuRamasseMiettes(r.get());
    EXPECT_EQ(r->Message(), "Element existant");
    EXPECT_EQ(r->GetNumero(), 12u);
  }
  TResultatParCode* r = Creer<TResultatParCode>(54u, 37u, 3u);
  try {
    TResultatParCode::LeverSiErreur(r);
    ADD_FAILURE();
  } catch (const EObjetException& e) {
    auto* porteuse = e.GetObjet()->Comme<IErreurADeclencher>();
    ASSERT_NE(porteuse, nullptr);
    auto* copie = dynamic_cast<TResultatParCode*>(porteuse->ResultatParCode());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->GetCodeSecondaire(), 37u);
    EXPECT_STREQ(e.what(), "Element existant");
  }
  EXPECT_NO_THROW(TResultatParCode::LeverSiErreur(nullptr));
}

TEST(ResultatParCode, OrdreDeclencherUnResultatDeBase) {
  TPossede<TExceptionResultatParCode> exception(Creer<TExceptionResultatParCode>(54u, 37u, 6u, std::string()));
  EXPECT_EQ(exception->GetMessage(), "TExceptionResultatParCode");
  TPossede<TOrdreDeclencherException> ordre(Creer<TOrdreDeclencherException>(nullptr));
  ordre->SetErreurPourException(Creer<TErreur>("autre"));
  ordre->SetExceptionSerialisable(exception.get());
  try {
    ordre->Traiter();
  } catch (const EObjetException& e) {
    auto* porteuse = dynamic_cast<TExceptionResultatParCode*>(e.GetObjet());
    ASSERT_NE(porteuse, nullptr);
    EXPECT_EQ(porteuse->GetResultat()->GetCode(), 54u);
    EXPECT_EQ(porteuse->GetResultat()->GetNumero(), 6u);
  }
  // The exception travels with its carried result.
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(ordre.get(), &TFSModeReponse::ClasseStatique());
  f->SetPosition(0);
  TPossede<TOrdreReseau> lu(LireOrdre(f.get()));
  auto* relu = dynamic_cast<TOrdreDeclencherException*>(lu.get());
  ASSERT_NE(relu, nullptr);
  auto* e = dynamic_cast<TExceptionResultatParCode*>(relu->GetExceptionSerialisable());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetResultat()->GetCodeSecondaire(), 37u);
}

TEST(PaysLogiciel, CodesDeLangue) {
  EXPECT_EQ(CodePaysLogiciel(), 2);
  EXPECT_EQ(CodeLangueLogiciel(), "be");
  EXPECT_EQ(CodeLangueDePays(0), "fr");
  EXPECT_EQ(CodeLangueDePays(7), "ar");
  EXPECT_EQ(CodeLangueDePays(8), "");
  EXPECT_EQ(CodeLangueDePays(0x82), "be");
}

}  // namespace
}  // namespace brevanor
