/*
 * Lets the user set the teachers' and families' wishes of several meetings at once through a small
 * two-column list in a Yes/No dialog. A click passes from the list's edit callback to Cliquer,
 * which changes the Priorite model; AfficherPriorite then repaints the list and updates the
 * dialog's caption. The base is untouched until the dialog closes with Yes, when
 * ModifierPrioriteRencontresParDialogue reads the two wishes from the model and hands them to
 * TEditionRencontres.
 */
#include "meetings/ui/meetings/FramePrioriteRencontre.h"

#include <QPainter>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {
constexpr int fprLargeur = 150, fprBoite = 20;
QString fprTexte(const std::string& t) { return QString::fromStdString(t); }
}  // namespace

TFramePrioriteRencontre::TFramePrioriteRencontre(QWidget* parent)
    : TBVSkinFrame(parent), ListePriorite(new TBVSkinListe(this)) {
  resize(320, 240);
  TBVSkinListe* l = ListePriorite;
  l->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l->SurAvancer = [](QWidget*, TListCoord) { return true; };
  l->SurAfficherInfos = [](QWidget*) {};
  // Editing is accepted here so that a request reaches the column callbacks, which use it as a
  // click and then refuse the edit itself.
  l->SurRequeteModification = [](QWidget*, TListCoord) { return true; };
  l->SetZoKOptions(TZoKOptions{AvecModification});
  l->SetFixedRows(1);
  if (TZoKStringList* interne = l->ListeInterne()) interne->SetDefaultRowHeight(20);
  const char* titres[2] = {"FicSelecPrioriteRencontreDesiderataProf", "FicSelecPrioriteRencontreDesiderataResp"};
  for (std::uint8_t cote = 0; cote < 2; ++cote) {
    // Columns are named from 1 while sides count from 0: column "1" is side 0, the teachers.
    const char* nom = cote == 0 ? "1" : "2";
    const char* cle = titres[cote];
    l->AjouterColonne(
        nom, fprLargeur, {},
        [this, cote](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
          continuer = false;  // the list's own edit is refused
          // Row 0 is the header, so rows 1 to 4 stand for levels 0 to 3.
          if (r >= 1 && r <= 4) Cliquer(cote, static_cast<std::uint8_t>(r - 1));
        },
        [this, cote](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(cote, r, rect); }, {},
        [this, cle](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
          QPainter* p = ListePriorite->ListeInterne() != nullptr ? ListePriorite->ListeInterne()->Canevas() : nullptr;
          if (p == nullptr || r != 0) return;
          QFont f = p->font();
          f.setBold(true);
          const QFont avant = p->font();
          p->setFont(f);
          DessinerTexteCellule(*p, rect, 2, 2, fprTexte(TraduireOuCle(cle)), DT_CENTER);
          p->setFont(avant);
        });
  }
  l->InitialiserLignes(4, 1, 0);
  l->setGeometry(0, 0, width(), height());
}

void TFramePrioriteRencontre::InitialiserPriorite(TNetBase* base, const std::vector<std::uint32_t>& rencontres) {
  Priorite.Initialiser(base, rencontres);
  AfficherPriorite();
}

void TFramePrioriteRencontre::Cliquer(std::uint8_t cote, std::uint8_t niveau) {
  Priorite.Choisir(cote, niveau);
  AfficherPriorite();
}

void TFramePrioriteRencontre::AfficherPriorite() {
  ListePriorite->Invalidate();
  // The frame also works outside a dialog; there is then no caption to update.
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) d->SetCaption(fprTexte(Priorite.Titre()));
}

// Splits the cell into tick, picture and label. In a column of 150, the tick takes 0 to 20, the
// picture 20 to 40 and the label the remaining 110.
void TFramePrioriteRencontre::Peindre(std::uint8_t cote, int ligne, TRect& rect) {
  QPainter* p = ListePriorite->ListeInterne() != nullptr ? ListePriorite->ListeInterne()->Canevas() : nullptr;
  if (p == nullptr || ligne < 1 || ligne > 4) return;
  const auto niveau = static_cast<std::uint8_t>(ligne - 1);
  const TCocheVoeu coche = Priorite.Coche(cote, niveau);
  const TRect boite{rect.Left, rect.Top, rect.Left + fprBoite, rect.Bottom};
  if (coche != TCocheVoeu::Aucune)
    DessinerImageCentree(ImageParNom(coche == TCocheVoeu::Verte ? "CocheVerte" : "CocheGrise"), *p, boite);
  const TRect image{boite.Right, rect.Top, boite.Right + fprBoite, rect.Bottom};
  // A level with no picture name, or whose picture is absent from the resources, gets a square in
  // the wish's colour instead.
  if (const char* nom = ImageVoeuRencontre(niveau); nom != nullptr && RessourcePresente(nom, TGenreRessource::Image))
    DessinerImageCentree(ImageParNom(nom), *p, image);
  else
    p->fillRect(VersQRect(image).adjusted(3, 3, -3, -3), VersQColor(CouleurVoeuRencontre(niveau, false)));
  TRect texte{image.Right, rect.Top, rect.Right, rect.Bottom};
  DessinerTexteCellule(*p, texte, 2, 2, fprTexte(TraduireOuCle(CleNiveauVoeu(niveau))), 0);
}

// Returns false, with nothing written, for an empty selection, a missing frame or any answer other
// than Yes; after Yes, the result is that of ModifierVoeux.
bool ModifierPrioriteRencontresParDialogue(TNetBase* base, IServicesRencontres& services,
                                           const std::vector<std::uint32_t>& rencontres) {
  if (rencontres.empty()) return false;
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBNo) | BoutonBD(BVBYes), fprTexte(TraduireOuCle("WinAffRencontreTitreBoitePriorite")),
      &ClasseCadre<TFramePrioriteRencontre>, nullptr, nullptr));
  auto* f = dynamic_cast<TFramePrioriteRencontre*>(d->Cadre());
  if (f == nullptr) return false;
  f->InitialiserPriorite(base, rencontres);
  // Two columns of 150 plus 20 make 320 wide; the header and four levels at 20 each, plus 10, make
  // 110 high.
  d->SetClientWidth(2 * fprLargeur + 20);
  d->SetClientHeight(5 * 20 + 10);
  if (ResultatDuBouton(d.get(), d->Executer()) != mrYes) return false;
  TEditionRencontres e(base, &services);
  // The family's wish, side 1, is passed first, the reverse of the column order. The frame is read
  // while the dialog that holds it is still alive.
  return e.ModifierVoeux(rencontres, f->Modele().VoeuAEcrire(1), f->Modele().VoeuAEcrire(0));
}

}  // namespace brevanor
