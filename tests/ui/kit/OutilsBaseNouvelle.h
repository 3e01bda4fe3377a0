#pragma once
// What the window tests over a real base share: a base made by the program's own "nouvelle"
// command (once per test program, then copied: BasesNouvelles.h) in a folder of the test's,
// opened read-only in a base of the program's kinds, a fake application that answers it as the
// current loaded base with the kit's skin, and the reading of painted texts.
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/FichierReseau.h"
#include "netbase/FormatBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/BasesNouvelles.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"

namespace brevanor {

// The program's base as the program reads it: the kinds of the registry, its own files.
class TBaseNouvelleKit : public TNetBaseZoK {
 public:
  TBaseNouvelleKit(TContexteApplication* contexte, std::int32_t numero) : TNetBaseZoK(contexte, numero) {}
  void DeclarerTables() override { DeclarerTablesDe(RegistreGenresTables()); }
  void ChargerFichiers(TClasseFormat, IProgressionBase*) override { Avertissements = LireFichiers(nullptr); }
  bool AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                       const TVersionLogiciel& entete) override {
    if (TNetBase::AccepterFichier(code, classe, erreur, entete)) return true;
    return code == 1 && (classe == &TNetDatabaseFormatter::ClasseStatique() ||
                         classe == &TWinFormatterZOK10::ClasseStatique());
  }
  TResultat* Avertissements = nullptr;  // a temporary result
};

class BaseNouvelleKitTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Fichier = "College.zok";
    Chemin = Dossier.filePath(QString::fromStdString(Fichier)).toStdString();
    ASSERT_EQ(essai::CreerBaseNouvelleParLeProgramme(Chemin), "");
    Contexte = std::make_unique<TContexteApplication>(
        [](TContexteApplication& c, std::int32_t n) -> TNetBase* { return Creer<TBaseNouvelleKit>(&c, n); });
    Base = static_cast<TBaseNouvelleKit*>(Contexte->BaseParNumero(0));
    Base->OuvrirBase(Chemin, {GOF_LectureSeule}, nullptr);
    ASSERT_EQ(Base->Avertissements, nullptr);
    ASSERT_GT(Base->NombreTables(), 0);
    Skin.ChargerSkin();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Application.Skin = &Skin;
    InstallerApplicationKit(&Application);
  }
  void TearDown() override {
    InstallerApplicationKit(nullptr);
    Base = nullptr;
    Contexte.reset();
    KitTest::TearDown();
  }

  // The fake application with the kit's skin in the "Olive" set.
  class TApplicationSurBase : public TApplicationEssai {
   public:
    TBVbsSkinData* SkinPrincipale() const override { return Skin; }
    TBVbsSkinData* Skin = nullptr;
  };

  // The pixels of that rectangle darker than a light text would be (text on a light face).
  static int PixelsSombres(const QImage& image, const QRect& zone) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      for (int x = r.left(); x < r.left() + r.width(); ++x) n += qGray(image.pixel(x, y)) < 96;
    return n;
  }

  QTemporaryDir Dossier;
  std::string Fichier, Chemin;
  std::unique_ptr<TContexteApplication> Contexte;
  TBaseNouvelleKit* Base = nullptr;
  TBVbsSkinData Skin;
  TApplicationSurBase Application;
};

}  // namespace brevanor
