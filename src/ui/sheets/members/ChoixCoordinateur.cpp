#include "ui/sheets/members/ChoixCoordinateur.h"

#include <QPainter>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

QString fccTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
constexpr int fccLargeur = 200, fccHauteurListe = 300;

}  // namespace

TFicheChoixCoordinateur* TFicheChoixCoordinateur::Creer(std::vector<TLigneChoixCoordinateur> lignes) {
  EnregistrerConstructeurFenetreArrondie("TFicheChoixCoordinateur", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheChoixCoordinateur*>(fenetre)) f->Dessiner();
  });
  auto f = std::make_unique<TFicheChoixCoordinateur>();
  f->Lignes = std::move(lignes);
  f->Initialiser();
  return f.release();
}

void TFicheChoixCoordinateur::Dessiner() {
  setObjectName("FicheChoixCoordinateur");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fccTexte("FicAlignementProfesseurs"));
  SetClientWidth(fccLargeur + 8);
  SetClientHeight(fccHauteurListe + 40);
  const QRect client = contentsRect();
  ListeSelection = new TBVSkinListe(this);
  ListeSelection->setObjectName("ListeSelection");
  ListeSelection->setGeometry(client.left() + 4, client.top() + 4, fccLargeur, fccHauteurListe);
  ListeSelection->SupprimerColonnes();
  ListeSelection->AjouterColonne(
      "1", fccLargeur - 20, {}, {}, [this](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { PeindreProfesseur(r, rect); },
      {}, [this](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { PeindreTitre(r, rect); });
  ListeSelection->SetZoKOptions(0);
  ListeSelection->SetFixedRows(1);
  ListeSelection->SetRowCount(1 + static_cast<int>(Lignes.size()));
  ListeSelection->SurSelection = [this](QWidget*) {
    if (ListeSelection->NombreLignesSelectionnees() > 0) ClicLigne(static_cast<int>(ListeSelection->LigneSelectionnee(1)));
  };
  const auto bouton = [this, client](const char* nom, const QString& texte, int gauche, int resultat) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(texte);
    b->setGeometry(client.left() + gauche, client.top() + fccHauteurListe + 10, 96, 23);
    b->ModalResult = resultat;
    return b;
  };
  BoutonValider = bouton("BoutonValider", fccTexte("BVSelec_RS_Valider"), 4, 1);
  BoutonAnnuler = bouton("BoutonAnnuler", fccTexte("FicAlignementAnnuler"), 108, 2);
}

void TFicheChoixCoordinateur::ClicLigne(int ligne) {
  const int rang = ligne - 1;
  if (rang < 0 || rang >= static_cast<int>(Lignes.size())) return;
  for (std::size_t i = 0; i < Lignes.size(); ++i) Lignes[i].Coche = static_cast<int>(i) == rang;
  ListeSelection->Invalidate();
}

std::optional<std::uint32_t> TFicheChoixCoordinateur::Coche() const {
  for (const TLigneChoixCoordinateur& l : Lignes)
    if (l.Coche) return l.Professeur;
  return std::nullopt;
}

void TFicheChoixCoordinateur::PeindreProfesseur(int ligne, TRect& rect) {
  TZoKStringList* interne = ListeSelection->ListeInterne();
  const int rang = ligne - 1;
  if (interne == nullptr || interne->Canevas() == nullptr || rang < 0 || rang >= static_cast<int>(Lignes.size())) return;
  QPainter& p = *interne->Canevas();
  const TLigneChoixCoordinateur& l = Lignes[static_cast<std::size_t>(rang)];
  const TRect boite{rect.Left, rect.Top, rect.Left + 20, rect.Bottom};
  p.fillRect(VersQRect(boite), p.brush());
  if (l.Coche) {
    const QImage coche = ImageParNom("CocheVerte");
    p.drawImage(boite.Left + (boite.Largeur() - coche.width()) / 2, boite.Top + (boite.Hauteur() - coche.height()) / 2, coche);
  }
  const TRect texte{rect.Left + 18, rect.Top, rect.Right, rect.Bottom};
  DessinerTexteCellule(p, texte, 3, 2, QString::fromStdString(l.Texte), l.Vide ? DT_CENTER : 0);
}

void TFicheChoixCoordinateur::PeindreTitre(int ligne, TRect& rect) {
  TZoKStringList* interne = ListeSelection->ListeInterne();
  if (ligne != 0 || interne == nullptr || interne->Canevas() == nullptr) return;
  QPainter& p = *interne->Canevas();
  const QFont avant = p.font();
  QFont f = avant;
  f.setBold(true);
  p.setFont(f);
  DessinerTexteCellule(p, rect, 2, 2, fccTexte("FicAffectationProfesseurNom"), DT_CENTER);
  p.setFont(avant);
}

std::optional<std::optional<std::uint32_t>> ChoisirCoordinateurPole(const std::vector<TLigneChoixCoordinateur>& lignes,
                                                                   const TRect& pres) {
  const std::unique_ptr<TFicheChoixCoordinateur> f(TFicheChoixCoordinateur::Creer(lignes));
  f->move(pres.Right, pres.Top);
  if (f->Executer() != 1) return std::nullopt;
  return f->Coche();
}

}  // namespace brevanor
