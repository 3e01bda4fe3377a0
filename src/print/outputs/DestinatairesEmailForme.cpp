/*
 * Builds the recipient boxes and paper mode buttons, and runs them as a modal dialog. User clicks
 * go to the model, then Montrer copies the model back to the controls and calls SurChangement,
 * which keeps the OK button up to date. Lier has to bind a model before the controls have any
 * effect.
 */
#include "print/outputs/DestinatairesEmailForme.h"

#include "print/outputs/ControlesCadresImpression.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {
constexpr const char* clesModes[] = {"FrameDestinatairesEmailEnvoiSeul", "FrameDestinatairesEmailImprimerSansAdresse",
                                     "FrameDestinatairesEmailImprimerTous"};
}  // namespace

TFrameDestinatairesEmail::TFrameDestinatairesEmail(QWidget* parent) : TBVSkinFrame(parent) {
  resize(360, 192);
  for (int g = 0; g < NombreGenresDestinataireImp; ++g) {
    auto* c = CaseCadreImpression<TBVSkinCheckBox>(this, LibelleGenreDestinataire(static_cast<TGenreDestinataireImp>(g)), 8, 8 + 22 * g, 344);
    c->OnClick = [this, c, g](QWidget*) {
      // A click before Lier has no model to change and is ignored.
      if (modele_ == nullptr) return;
      modele_->Cocher(static_cast<TGenreDestinataireImp>(g), c->Checked());
      // Redrawn from the model, so the box shows what the model holds rather than what was
      // clicked.
      Montrer();
    };
    CasesGenres[static_cast<std::size_t>(g)] = c;
  }
  for (int m = 0; m < 3; ++m) {
    auto* b = CaseCadreImpression<TBVSkinRadioButton>(this, TraduitCadreImpression(clesModes[m]), 8, 122 + 22 * m, 344);
    b->OnClick = [this, m](QWidget*) {
      if (modele_ == nullptr) return;
      modele_->Mode = static_cast<std::uint8_t>(m);
      Montrer();
    };
    BoutonsMode[static_cast<std::size_t>(m)] = b;
  }
}

void TFrameDestinatairesEmail::Lier(TModeleDestinatairesEmail& modele) {
  modele_ = &modele;
  const QString equipe = TraduitCadreImpression("FrameDestinatairesEmailEquipe");
  // Kinds not offered are hidden and take no row. With two offered, the boxes sit at 8 and 30, y
  // ends at 52, the buttons start at 60 and the height is 52 + 8 + 66 + 4 = 130.
  int y = 8;
  for (int g = 0; g < NombreGenresDestinataireImp; ++g) {
    const auto genre = static_cast<TGenreDestinataireImp>(g);
    TBVSkinCheckBox* c = CasesGenres[static_cast<std::size_t>(g)];
    c->setVisible(modele.Propose(genre));
    if (genre == destProfesseurs && modele.AvecEquipe()) c->SetCaption(equipe);
    if (!modele.Propose(genre)) continue;
    c->move(8, y);
    y += 22;
  }
  for (int m = 0; m < 3; ++m) BoutonsMode[static_cast<std::size_t>(m)]->move(8, y + 8 + 22 * m);
  resize(width(), y + 8 + 22 * 3 + 4);
  Montrer();
}

void TFrameDestinatairesEmail::Montrer() {
  for (int g = 0; g < NombreGenresDestinataireImp; ++g) CasesGenres[static_cast<std::size_t>(g)]->SetCoche(modele_->Coche(static_cast<TGenreDestinataireImp>(g)));
  // A mode above 2 ticks the last button instead of indexing past the array.
  CocherRadiosCadreImpression({BoutonsMode[0], BoutonsMode[1], BoutonsMode[2]},
                              BoutonsMode[std::min<std::size_t>(modele_->Mode, 2)]);
  if (SurChangement) SurChangement();
}

bool ExecuterDestinatairesEmail(TModeleDestinatairesEmail& modele, QWidget* owner,
                                const std::function<void(TBVCustomBoiteDeDialogue&)>& pendant) {
  const std::function<void(TFrameDestinatairesEmail&, TBVCustomBoiteDeDialogue&)> lier =
      [&modele](TFrameDestinatairesEmail& cadre, TBVCustomBoiteDeDialogue& boite) {
        // Set before Lier, whose final Montrer calls it and so gives OK its right state before the
        // dialog opens.
        cadre.SurChangement = [&boite, &modele] { boite.ActiverBouton(BVBOK, modele.ValidationPossible()); };
        cadre.Lier(modele);
      };
  // Valider runs only after OK, so cancelling never reaches it.
  return ExecuterCadreImpression(TraduitCadreImpression("FrameDestinatairesEmailTitre"), owner, lier, pendant) &&
         modele.Valider();
}

}  // namespace brevanor
