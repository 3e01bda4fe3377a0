/*
 * Asks whether a guardian being typed is one the base already holds, by listing those found as
 * radio buttons with their address and students. The free function searches first, shows nothing
 * when the search is empty, and otherwise fills a frame and runs it in a dialog. The radio buttons
 * all go through Cocher, which stores the choice and sets the ticks from it. Boutons and Boites
 * are filled together, so one index means the same guardian in both.
 */
#include "meetings/ui/councils/FicheIdentificationResponsable.h"

#include <QLabel>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {

constexpr int firLargeur = 460, firBoite = 84, firEntete = 26;

QString firTexte(const std::string& t) { return QString::fromStdString(t); }

TBVbsSkinData* firSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

}  // namespace

TFicheIdentificationResponsable::TFicheIdentificationResponsable(QWidget* parent)
    : TBVSkinFrame(parent), RdNouveauResponsable(new TBVSkinRadioButton(this)) {
  RdNouveauResponsable->SetCaption(firTexte(TraduireOuCle("FicAffIdentificationResponsableNouveauResponsable")));
  RdNouveauResponsable->OnClick = [this](QWidget*) {
    if (RdNouveauResponsable->Checked()) Cocher(0);
  };
  // Before it is filled the frame asks for 26 + 3 * 84 + 30 = 308 pixels, the minimum that Remplir
  // keeps too.
  HauteurCadre = firEntete + 3 * firBoite + 30;
  resize(firLargeur, HauteurCadre);
}

// Adds one box per number below the last one, without removing earlier ones, so it is meant to run
// once per frame. The widgets are children of the frame and are freed with it.
void TFicheIdentificationResponsable::Remplir(TNetBase* base, const std::vector<std::uint32_t>& homonymes) {
  auto* entete = new QLabel(firTexte(TraduireOuCle("FicAffIdentificationResponsableCochez")), this);
  entete->setGeometry(6, 4, firLargeur - 12, 18);
  int y = firEntete;
  QFont gras("Arial");
  gras.setPixelSize(12);
  gras.setBold(true);
  QFont petit("Arial");
  petit.setPixelSize(11);
  // Two columns of (460 - 4) / 2 = 228 pixels: the button and the address on the left, the
  // students from x = 230 on the right.
  const int colonne = (firLargeur - 4) / 2;
  for (const std::uint32_t n : homonymes) {
    const TBoiteResponsable b = BoiteResponsable(base, n);
    auto* rb = new TBVSkinRadioButton(this);
    rb->SetCaption(firTexte(b.Libelle));
    rb->setFont(gras);
    rb->setGeometry(2, y + 2, colonne, 20);
    // The button and the number are captured by value, because the loop's variables are gone by
    // the time of a click.
    rb->OnClick = [this, rb, n](QWidget*) {
      if (rb->Checked()) Cocher(n);
    };
    int ly = y + 22;
    for (const std::string& l : b.Adresse) {
      auto* label = new QLabel(firTexte(l), this);
      label->setFont(petit);
      label->setGeometry(17, ly, colonne - 17, 20);
      ly += 20;
    }
    if (!b.Eleves.empty()) {
      auto* titre = new QLabel(firTexte(b.TitreEleves), this);
      titre->setFont(petit);
      titre->setGeometry(colonne + 2, y + 2, colonne, 20);
      int ey = y + 22;
      for (const std::string& e : b.Eleves) {
        auto* label = new QLabel(firTexte(e), this);
        label->setFont(petit);
        label->setGeometry(colonne + 2, ey, colonne, 20);
        ey += 20;
      }
    }
    Boutons.push_back(rb);
    Boites.push_back(b);
    // The next box starts where the box's own height says, not where the labels ended, so a change
    // to the label spacing above must agree with Hauteur().
    y += b.Hauteur();
  }
  RdNouveauResponsable->setGeometry(6, y + 6, firLargeur - 12, 20);
  // The minimum wins for short lists: a last y of 100 still gives 308, while a last y of 300 gives
  // 332.
  HauteurCadre = std::max(y + 32, firEntete + 3 * firBoite + 30);
  resize(firLargeur, HauteurCadre);
  // The window opens on the new guardian, so validating it untouched returns 0.
  Cocher(0);
}

// Pass 0 or the number of a listed guardian: another number would leave no button ticked and still
// be returned by Coche().
void TFicheIdentificationResponsable::Cocher(std::uint32_t responsable) {
  Choisi = responsable;
  for (std::size_t i = 0; i < Boutons.size(); ++i) Boutons[i]->SetCoche(Boites[i].Responsable == responsable);
  RdNouveauResponsable->SetCoche(responsable == 0);
}

std::uint32_t IdentifierResponsableConseil(TNetBase* base, const std::string& nom, const std::string& prenoms,
                                           std::uint32_t civilite, const std::vector<std::uint32_t>& homonymes) {
  (void)homonymes;
  const std::vector<std::uint32_t> trouves = HomonymesResponsable(base, nom, prenoms, civilite);
  if (trouves.empty()) return 0;
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), firTexte(TraduireOuCle("FicAffIdentificationResponsableTitre")),
      &ClasseCadre<TFicheIdentificationResponsable>, nullptr, firSkin()));
  auto* fiche = dynamic_cast<TFicheIdentificationResponsable*>(d->Cadre());
  if (fiche == nullptr) return 0;
  fiche->Remplir(base, trouves);
  d->SetClientWidth(firLargeur);
  // Read after Remplir, which computes the height from the boxes it has just laid out.
  d->SetClientHeight(fiche->HauteurCadre);
  if (TBVbsSkinButton* b = d->Bouton(BVBOK)) b->SetCaption(firTexte(TraduireOuCle("FicAffIdentificationResponsableValider")));
  if (TBVbsSkinButton* b = d->Bouton(BVBCancel)) b->SetCaption(firTexte(TraduireOuCle("FicAffIdentificationResponsableAnnuler")));
  // Cancelling and choosing the new guardian both give 0, so the caller cannot tell them apart.
  return ResultatDuBouton(d.get(), d->Executer()) == mrOk ? fiche->Coche() : 0;
}

}  // namespace brevanor
