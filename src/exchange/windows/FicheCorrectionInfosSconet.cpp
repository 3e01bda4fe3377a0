#include "exchange/windows/FicheCorrectionInfosSconet.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "exchange/windows/FicheSelecFormatSconet.h"
#include "platform/Dates.h"
#include "platform/Horloge.h"
#include <QCursor>
#include <cmath>
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SaisieDateRectangle.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/FormatsTexte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_CorNom{"FicheZOK_CorrectionInfosSconet_RS_Nom", "Nom"};
constexpr TChaineDeRessource RS_CorPrenom{"FicheZOK_CorrectionInfosSconet_RS_Prenom", "Prénom"};
constexpr TChaineDeRessource RS_CorFermer{"FicheZOK_CorrectionInfosSconet_RS_Fermer", "&Fermer"};
constexpr TChaineDeRessource RS_CorExtraireTous{"FicheZOK_CorrectionInfosSconet_RS_ExtraireTous", "&Extraire &toute la liste"};
constexpr TChaineDeRessource RS_CorNationalite{"FicheZOK_CorrectionInfosSconet_RS_Nationalite", "Modifier la &Nationalité"};
constexpr TChaineDeRessource RS_CorRegime{"FicheZOK_CorrectionInfosSconet_RS_Regime", "Modifier le &Régime"};
constexpr TChaineDeRessource RS_CorPaysNaissance{"FicheZOK_CorrectionInfosSconet_RS_PaysNaissance", "Modifier le &Pays de naissance"};
constexpr TChaineDeRessource RS_CorVilleNaissance{"FicheZOK_CorrectionInfosSconet_RS_VilleNaissance", "Modifier la &Ville de naissance"};
constexpr TChaineDeRessource RS_CorProvenance{"FicheZOK_CorrectionInfosSconet_RS_Provenance", "Modifier la P&rovenance"};
constexpr TChaineDeRessource RS_CorExtraireSelection{"FicheZOK_CorrectionInfosSconet_RS_ExtraireSelection", "E&xtraire la sélection"};
constexpr TChaineDeRessource RS_CorExtraireListe{"FicheZOK_CorrectionInfosSconet_RS_ExtraireListe", "Extraire &toute la liste"};
constexpr TChaineDeRessource RS_CorCivilite{"FicheZOK_CorrectionInfosSconet_RS_Civilite", "Modifier la &Civilité"};
constexpr TChaineDeRessource RS_CorSituation{"FicheZOK_CorrectionInfosSconet_RS_Situation", "Modifier la &Situation"};
constexpr TChaineDeRessource RS_CorProfession{"FicheZOK_CorrectionInfosSconet_RS_Profession", "Modifier la &Profession"};

constexpr int fciHauteurLigne = 16, fciHauteurBouton = 25, fciLargeurBouton = 160, fciMarge = 8;

using C = TColonneCorrection;

TJeuxCouleurs fciJeu(TBVSkinListe* l) {
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(l->ListeInterne(), jeu);
  return jeu;
}
using TChoix = TModeleCorrectionInfosSconet::TChoix;

C colonneDe(const std::string& nom) {
  if (nom == "Prenom") return C::Prenom;
  if (nom == "Info1") return C::Info1;
  if (nom == "Info2") return C::Info2;
  return C::Nom;
}

// The record picked in the list's window; 0 without a choice.
std::uint32_t choisir(TNetBase* base, TChoix choix, std::uint32_t contexte) {
  using S = TSelections_ExportElevesSconet;
  switch (choix) {
    case TChoix::Pays: return S::SelectionnerPays(base);
    case TChoix::Ville: return S::SelectionnerVille(base, contexte);
    case TChoix::Regime: return S::SelectionnerRegime(base);
    case TChoix::Provenance: return S::SelectionnerProvenance(base);
    case TChoix::Etablissement: return S::SelectionnerEtablissement(base);
    case TChoix::Civilite: return S::SelectionnerCivilite(base);
    case TChoix::Situation: return S::SelectionnerSituation(base, contexte);
    case TChoix::Profession: return S::SelectionnerProfession(base, contexte);
    case TChoix::Aucun: return 0;
  }
  return 0;
}

}  // namespace

TFormCorrectionInfosSconet::TFormCorrectionInfosSconet(TNetBase* base, QWidget* owner)
    : TBVSkinFormArrondie(owner), Modele(base), Base(base) {}

TFormCorrectionInfosSconet* TFormCorrectionInfosSconet::Creer(TNetBase* base) {
  EnregistrerConstructeurFenetreArrondie("TFormCorrectionInfosSconet", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFormCorrectionInfosSconet*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFormCorrectionInfosSconet>(base);
}

void TFormCorrectionInfosSconet::FormCreate() {
  setObjectName("FormCorrectionInfosSconet");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Label_Explication = new TBVLabel(this);
  Label_Explication->setObjectName("Label_Explication");
  Label_Explication->setWordWrap(true);
  Label_Explication->setTextFormat(Qt::PlainText);
  BVSkinListe_Edition = new TBVSkinListe(this);
  BVSkinListe_Edition->setObjectName("BVSkinListe_Edition");
  BVSkinListe_Edition->SetScrollBars(ssVertical);
  BVSkinListe_Edition->SetFixedCols(0);
  BVSkinListe_Edition->ListeInterne()->SetDefaultRowHeight(fciHauteurLigne);
  BVSkinListe_Edition->ListeInterne()->SetColor(0xFFFFFF);
  BVSkinListe_Edition->SetZoKOptions(TZoKOptions(AvecMultiSelec | AvecModification));
  BVSkinListe_Edition->SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    Selectionner(Modele.Trier(BVSkinListe_Edition->GetColonneTri(0), LignesSelectionnees()));
    BVSkinListe_Edition->Invalidate();
  };
  const auto bouton = [this](const char* objet, const TChaineDeRessource& texte) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    b->SetCaption(QString::fromStdString(TexteRessource(texte)).remove(QLatin1Char('&')));
    return b;
  };
  BVSkinButton_Valider = bouton("BVSkinButton_Valider", RS_CorFermer);
  BVSkinButton_Valider->OnClick = [this](QWidget*) {
    ModalResult = 1;
    close();
  };
  btnExtraireTous = bouton("btnExtraireTous", RS_CorExtraireTous);
  btnExtraireTous->OnClick = [this](QWidget*) {
    ExecuterCommande(Modele.Eleves() ? "CmdExtraireTousEleves" : "CmdExtrairesTousResp");
  };
  const auto menu = [this](const char* objet, std::initializer_list<std::pair<const char*, const TChaineDeRessource*>> items) {
    auto* m = new QMenu(this);
    m->setObjectName(objet);
    for (const auto& [nom, texte] : items) {
      if (texte == nullptr) {
        m->addSeparator();
        continue;
      }
      QAction* a = m->addAction(QString::fromStdString(TexteRessource(*texte)));
      a->setObjectName(nom);
      const std::string commande = nom;
      connect(a, &QAction::triggered, this, [this, commande] { ExecuterCommande(commande); });
    }
    return m;
  };
  BVPopMenu_EditerEleves = menu("BVPopMenu_EditerEleves", {{"CmdChangerNationalite", &RS_CorNationalite},
                                                           {"CmdChangerRegime", &RS_CorRegime},
                                                           {"CmdChangerPaysNaissance", &RS_CorPaysNaissance},
                                                           {"CmdChangerVilleNaissance", &RS_CorVilleNaissance},
                                                           {"CmdChangerProvenance", &RS_CorProvenance},
                                                           {"", nullptr},
                                                           {"CmdExtraireSelectionEleves", &RS_CorExtraireSelection},
                                                           {"CmdExtraireTousEleves", &RS_CorExtraireListe}});
  BVPopMenu_EditerResponsables = menu("BVPopMenu_EditerResponsables", {{"CmdChangerCivilite", &RS_CorCivilite},
                                                                       {"CmdChangerSituation", &RS_CorSituation},
                                                                       {"CmdChangerProfession", &RS_CorProfession},
                                                                       {"", nullptr},
                                                                       {"CmdExtraireSelectionResp", &RS_CorExtraireSelection},
                                                                       {"CmdExtrairesTousResp", &RS_CorExtraireListe}});
  setContextMenuPolicy(Qt::CustomContextMenu);
  BVSkinListe_Edition->setContextMenuPolicy(Qt::CustomContextMenu);
  const auto montrer = [this](const QPoint&) { (Modele.Eleves() ? BVPopMenu_EditerEleves : BVPopMenu_EditerResponsables)->popup(QCursor::pos()); };
  connect(BVSkinListe_Edition, &QWidget::customContextMenuRequested, this, montrer);
}

QAction* TFormCorrectionInfosSconet::Commande(const std::string& nom) const {
  for (QMenu* m : {BVPopMenu_EditerEleves, BVPopMenu_EditerResponsables})
    for (QAction* a : m->actions())
      if (a->objectName().toStdString() == nom) return a;
  return nullptr;
}

void TFormCorrectionInfosSconet::Initialiser(std::uint8_t categorie, const std::vector<std::uint32_t>& numeros) {
  Modele.Initialiser(categorie, numeros);
  TBVSkinListe* l = BVSkinListe_Edition;
  l->SupprimerColonnes();
  for (const TColonneAffichee& c : Modele.Colonnes()) {
    const std::string nom = c.Nom;
    TRappelEdition rappel;
    if (Modele.Editable(c.Colonne))
      rappel = [this, nom](TZoKCustomList*, int, int rangee, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ProtegerGestionnaire([&] { EditerCellule(rangee - BVSkinListe_Edition->FixedRows(), nom); });
      };
    const std::string titre = c.Colonne == C::Nom      ? TexteRessource(RS_CorNom)
                              : c.Colonne == C::Prenom ? TexteRessource(RS_CorPrenom)
                              : c.Colonne == C::Info1  ? Modele.Table.TitreInfo1
                                                       : Modele.Table.TitreInfo2;
    l->AjouterColonne(
        nom, c.Largeur, titre, rappel,
        [this](TZoKCustomList*, int col, int r, TListZoKDrawState etat, TRect& rect) {
          PeindreCellule(col, r, (etat & gdSelected) != 0, rect);
        },
        [](TZoKCustomList*, int, int, TListZoKDrawState, TRect&) {},
        [this, titre](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
          // The titles in bold on the second colour of the list's set.
          QPainter* p = BVSkinListe_Edition->Canevas();
          if (p == nullptr) return;
          p->save();
          p->fillRect(VersQRect(rect), VersQColor(fciJeu(BVSkinListe_Edition).Legere));
          QFont police = p->font();
          police.setBold(true);
          p->setFont(police);
          p->setPen(VersQColor(clBlack));
          DessinerTexteCelluleSansFond(*p, rect, 2, 0, QString::fromStdString(titre),
                                       DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
          p->restore();
        });
  }
  // The commands of the category enabled, the others not.
  const std::vector<std::string> actives = Modele.CommandesActives();
  for (QMenu* m : {BVPopMenu_EditerEleves, BVPopMenu_EditerResponsables})
    for (QAction* a : m->actions()) {
      const std::string n = a->objectName().toStdString();
      if (n.rfind("CmdChanger", 0) == 0) a->setEnabled(std::find(actives.begin(), actives.end(), n) != actives.end());
    }
  SetCaption(QString::fromStdString(Modele.Titre()));
  Label_Explication->SetCaption(QString::fromStdString(Modele.Explication()));
  l->SetNombreTris(1);
  l->SetColonneTri(0, "Nom");
  Rafraichir();
  Disposer();
}

void TFormCorrectionInfosSconet::Rafraichir() {
  TBVSkinListe* l = BVSkinListe_Edition;
  l->SetRowCount(static_cast<int>(Modele.Table.Nombre()) + 1);
  l->SetFixedRows(1);
  l->Invalidate();
}

void TFormCorrectionInfosSconet::Disposer() {
  const int largeurListe = Modele.LargeurListe();
  const int titre = QFontMetrics(font()).horizontalAdvance(QStringLiteral("X")) * static_cast<int>(Caption().size());
  const int largeur = std::max(largeurListe, titre) + 16;
  SetClientWidth(largeur);
  const QMargins m = contentsMargins();
  Label_Explication->setFixedWidth(largeur - 16);
  const int hExplication = Label_Explication->Caption().isEmpty() ? 0 : Label_Explication->heightForWidth(largeur - 16);
  Label_Explication->setGeometry(m.left() + 8, m.top() + fciMarge, largeur - 16, hExplication);
  const int rangs = std::min<int>(static_cast<int>(Modele.Table.Nombre()), 20) + 1;
  const int hListe = (rangs + 2) * (fciHauteurLigne + 2) + 8;  // the sort band and the titles above
  const int yListe = m.top() + fciMarge + hExplication + fciMarge;
  BVSkinListe_Edition->setGeometry(m.left() + (largeur - largeurListe) / 2, yListe, largeurListe, hListe);
  const int yBoutons = yListe + hListe + fciMarge;
  BVSkinButton_Valider->setGeometry(m.left() + largeur - 15 - 85, yBoutons, 85, fciHauteurBouton);
  btnExtraireTous->setGeometry(m.left() + largeur - 15 - 85 - 4 - fciLargeurBouton, yBoutons, fciLargeurBouton,
                               fciHauteurBouton);
  SetClientHeight(yBoutons - m.top() + fciHauteurBouton + fciMarge);
}

void TFormCorrectionInfosSconet::PeindreCellule(int colonne, int rangee, bool choisie, TRect& rect) {
  QPainter* p = BVSkinListe_Edition->Canevas();
  const int ligne = rangee - BVSkinListe_Edition->FixedRows();
  const TypeAffichageExportElevesSCONET* l = Modele.Table.Article(Modele.Table.PositionALaLigne(ligne));
  if (p == nullptr || l == nullptr) return;
  const std::string nom = BVSkinListe_Edition->GetNomColonneAffichee(colonne + 1);
  const C c = colonneDe(nom);
  const bool editable = Modele.Editable(c);
  p->save();
  if (!choisie)
    p->fillRect(VersQRect(rect), VersQColor(editable ? fciJeu(BVSkinListe_Edition).Light
                                                     : BVSkinListe_Edition->ListeInterne()->Color()));
  QFont police = p->font();
  police.setBold(l->Invalide != 0);
  p->setFont(police);
  p->setPen(VersQColor(choisie ? clWhite : (l->Invalide != 0 && editable ? clRed : clBlack)));
  const std::string& texte = c == C::Nom ? l->Nom : c == C::Prenom ? l->Prenom : c == C::Info1 ? l->Texte1 : l->Texte2;
  DessinerTexteCelluleSansFond(*p, rect, 2, 0, QString::fromStdString(texte), DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
  p->restore();
}

std::vector<int> TFormCorrectionInfosSconet::LignesSelectionnees() const {
  std::vector<int> lignes;
  for (int i = 1; i <= BVSkinListe_Edition->NombreLignesSelectionnees(); ++i)
    lignes.push_back(static_cast<int>(BVSkinListe_Edition->LigneSelectionnee(i)) - 1);
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

void TFormCorrectionInfosSconet::Selectionner(const std::vector<int>& lignes) {
  BVSkinListe_Edition->ViderSelection();
  for (int l : lignes)
    if (l >= 0) BVSkinListe_Edition->SelectionnerLigne(l + 1);
  BVSkinListe_Edition->Invalidate();
}

void TFormCorrectionInfosSconet::EditerCellule(int ligne, const std::string& nomColonne) {
  const C colonne = colonneDe(nomColonne);
  const TypeAffichageExportElevesSCONET* l = Modele.Table.Article(Modele.Table.PositionALaLigne(ligne));
  if (l == nullptr || !Modele.Editable(colonne)) return;
  const std::uint32_t position = Modele.Table.PositionALaLigne(ligne);
  TValeurCorrection valeur;
  const int grille = BVSkinListe_Edition->GetRangColonneNommee(nomColonne) - 1;
  if (const int longueur = Modele.LongueurEdition(colonne); longueur > 0) {
    QString texte = QString::fromStdString(colonne == C::Nom      ? l->Nom
                                           : colonne == C::Prenom ? l->Prenom
                                                                  : l->Texte1);
    TypeToucheDeValidation finale = tvAucune;
    if (!EditerCelluleTexte(BVSkinListe_Edition->ListeInterne(), 0, grille, ligne + 1, longueur, true, false,
                            ToucheRetour, finale, texte))
      return;
    valeur.Texte = texte.toStdString();
  } else if (Modele.Table.Categorie == 5) {
    TRect r = BVSkinListe_Edition->RectangleDeCellule(grille, ligne + 1);
    r.Top += 5;
    double date = l->Valeur1 != 0 ? l->Valeur1 : std::floor(platform::MaintenantDateHeure());
    TypeToucheDeValidation finale = tvAucune;
    if (!EditerDateDansRectangle(BVSkinListe_Edition->ListeInterne(), r, true, 0, 0, false, ToucheRetour, finale, date))
      return;
    valeur.Numero = static_cast<std::uint32_t>(date);
  } else {
    std::uint32_t contexte = 0;
    valeur.Numero = choisir(Base, Modele.ChoixDe(colonne, *l, contexte), contexte);
    if (valeur.Numero == 0) return;
  }
  if (Modele.Corriger(ligne, colonne, valeur)) Selectionner({Modele.Table.LigneDePosition(position)});
}

void TFormCorrectionInfosSconet::ExecuterCommande(const std::string& commande) {
  const std::vector<int> lignes = LignesSelectionnees();
  if (commande == "CmdExtraireSelectionEleves" || commande == "CmdExtraireSelectionResp" ||
      commande == "CmdExtraireTousEleves" || commande == "CmdExtrairesTousResp") {
    const bool tous = commande == "CmdExtraireTousEleves" || commande == "CmdExtrairesTousResp";
    ModalResult = Modele.Extraire(lignes, tous);
    close();
    return;
  }
  std::uint32_t contexte = 0;
  const TChoix choix = Modele.ChoixDeCommande(commande, lignes, contexte);
  if (choix == TChoix::Aucun) return;
  const std::uint32_t valeur = choisir(Base, choix, contexte);
  if (valeur == 0 || lignes.empty()) return;
  Selectionner(Modele.AppliquerCommande(commande, lignes, valeur));
}

}  // namespace brevanor
