#include "ui/coursedialogs/CadreEtatCours.h"

#include <QLabel>
#include <QPixmap>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/EditConfigFicheCours.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Images.h"
#include "ui/kit/controls/Cases.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

namespace {

// The rows of the four buttons, the pictures' column and the buttons' left.
constexpr int etatHautPremiereLigne = 6, etatPasLignes = 23, etatGaucheImage = 6, etatGaucheRadio = 50;

}  // namespace

TCadreEtatCours::TCadreEtatCours(QWidget* parent) : TBVSkinFrame(parent) {}

bool TCadreEtatCours::ChargerRessource() {
  using M = TModeleCadreEtatCours;
  resize(M::Largeur, M::Hauteur);
  for (int tag = 0; tag < M::NombreRadios; ++tag) {
    const M::TLegende& l = M::Legendes[static_cast<std::size_t>(tag)];
    const int haut = etatHautPremiereLigne + tag * etatPasLignes;
    auto* r = CreerControleNomme<TBVSkinRadioButton>(this, l.Controle,
                                                     QRect(etatGaucheRadio, haut, M::Largeur - etatGaucheRadio - 4, M::TailleImage));
    r->GroupeIndex = 0;
    r->SetTransparent(true);
    r->SetCaption(QString::fromStdString(TraduireOuCle(l.Cle)));
    r->move(etatGaucheRadio, haut + (M::TailleImage - r->height()) / 2);
    r->OnClick = [this, tag](QWidget*) { RadioClick(tag); };
    Radios[static_cast<std::size_t>(tag)] = r;
  }
  // The pictures at their button's left; the two of the unlock button side by side.
  std::array<int, M::NombreRadios> parLigne{};
  for (std::size_t i = 0; i < M::Images.size(); ++i) {
    const M::TImage& image = M::Images[i];
    const int rang = parLigne[static_cast<std::size_t>(image.Radio)]++;
    auto* l = CreerControleNomme<QLabel>(
        this, image.Controle,
        QRect(etatGaucheImage + rang * (M::TailleImage + 2), etatHautPremiereLigne + image.Radio * etatPasLignes,
              M::TailleImage, M::TailleImage));
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Png, image.Nom)));
    Images[i] = l;
  }
  return true;
}

void TCadreEtatCours::Initialiser(TNetBase* base, std::uint32_t cours, bool consultation) {
  Modele.InitialiserCours(base, cours, consultation);
  Afficher();
}

void TCadreEtatCours::RadioClick(int tag) {
  Modele.RadioClick(tag);
  Afficher();
}

void TCadreEtatCours::Afficher() {
  for (int tag = 0; tag < TModeleCadreEtatCours::NombreRadios; ++tag) {
    TBVSkinRadioButton* r = Radios[static_cast<std::size_t>(tag)];
    DefinirActivation(r, Modele.Actives[static_cast<std::size_t>(tag)]);
    r->SetCoche(Modele.Cochee == tag);
  }
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) d->ActiverBouton(BVBOK, Modele.ValidationActive);
}

std::optional<std::int32_t> EditerEtatCours(TNetBase* base, std::uint32_t cours, bool consultation) {
  constexpr TBVBDBoutons validerAnnuler = BoutonBD(BVBOK) | BoutonBD(BVBCancel);
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d(TBVCustomSkinBoiteDeDialogue::Creer(
      nullptr, SkinDialoguesCours(), &ClasseCadre<TCadreEtatCours>,
      QString::fromStdString(TraduireOuCle(TModeleCadreEtatCours::CleTitre)), validerAnnuler));
  auto* cadre = dynamic_cast<TCadreEtatCours*>(d->Cadre());
  if (cadre == nullptr) return std::nullopt;
  cadre->Initialiser(base, cours, consultation);
  const int bouton = d->Executer();
  if (ResultatDuBouton(d.get(), bouton) != ResultatDuBouton(d.get(), BVBOK) || !cadre->Modele.ValidationActive)
    return std::nullopt;
  return cadre->Action();
}

}  // namespace brevanor
