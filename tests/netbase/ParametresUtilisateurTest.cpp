// The user settings file beside a base: rewritten whole, a failed write leaves the former one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "common/ReglagesTemporaires.h"
#include "core/objects/Serialisation.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

namespace {

class TBaseParametresEssai : public TNetBase {
 public:
  using TNetBase::TNetBase;
  bool AvecParametresUtilisateur() override { return true; }
  void EcrireParametres(IFormatter* f) override {
    (void)f->EcrireChaine(Texte);
    if (Echec) throw std::runtime_error("écriture interrompue");
  }
  std::string Texte;
  bool Echec = false;
};

std::string parametresLire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(ParametresUtilisateur, RewrittenWholeAndKeptWhenTheWriteFails) {
  TReglagesTemporaires reglages;
  TContexteApplication contexte;
  const std::string chemin = (reglages.Dossier() / "base.ZOK").string();
  auto base = CreerPossede<TBaseParametresEssai>(&contexte, 9, chemin);
  const std::string cfg = base->NomFichierParametres();
  base->Texte = "premier";
  base->EnregistrerParametresUtilisateur();
  const std::string premier = parametresLire(cfg);
  ASSERT_NE(premier.find("premier"), std::string::npos);
  // A writer that fails half-way: the file is the former one, whole.
  base->Texte = "second";
  base->Echec = true;
  base->EnregistrerParametresUtilisateur();
  EXPECT_EQ(parametresLire(cfg), premier);
  base->Echec = false;
  base->EnregistrerParametresUtilisateur();
  EXPECT_NE(parametresLire(cfg).find("second"), std::string::npos);
}

}  // namespace brevanor::test
