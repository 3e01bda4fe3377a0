#include "forecast/windows/FicheListeClassesPrev.h"

#include <QFont>
#include <QPainter>
#include <stdexcept>

#include "forecast/windows/FicheListeMEF.h"
#include "forecast/windows/FicheSelectionMefClassePrev.h"
#include "kernel/Traduire.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/HtmlLeger.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/FormatsTexte.h"

namespace brevanor {

namespace {

constexpr const char* fcpClasse = "TFicheListeClassePrev";
constexpr int fcpMarge = 2, fcpMargeTitre = 3, fcpDecalage = 2, fcpEcartTitre = 5;
// The list's number in the column catalogue, whose rows take its default widths.
constexpr std::uint8_t fcpNumeroListe = 36;

struct TColonneClassesPrev {
  const char* Nom;
  const char* Titre;
  int Largeur;
  int Format;
  const char* Hint;  // the header's hint key
};
enum : int { fcpNom = 0, fcpMef, fcpEffectif, fcpNiveau, fcpNombre };
constexpr TColonneClassesPrev fcpColonnes[fcpNombre] = {
    {"ColNom", "WinAffClassePrevColNom", 120, 0, "FicListeClassePrevHintColNom"},
    {"ColMef", "WinAffClassePrevColMef", 160, 0, "FicListeClassePrevHintColMef"},
    {"ColEffectif", "WinAffClassePrevColEff", 70, static_cast<int>(DT_RIGHT), "FicListeClassePrevHintColEffectif"},
    {"ColNiveau", "WinAffClassePrevColNiv", 120, 0, "FicListeClassePrevHintColNiveau"}};

int fcpColonne(const std::string& nom) {
  for (int c = 0; c < fcpNombre; ++c)
    if (nom == fcpColonnes[c].Nom) return c;
  return -1;
}

QString fcpTexte(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

TFicheListeClassePrev::TFicheListeClassePrev(TNetBase* base, IServicesListeMEF* services, QWidget* parent)
    : TCustomFicheListeClassesPrevisionnelles(parent),
      PanelFenetre(new TBVSkinPanel(this)),
      PanelTitre(new TBVSkinPanelTitre(PanelFenetre)),
      ListeClasses(new TBVSkinListe(PanelFenetre)),
      IEhtmlLiteInfos(new TBVhtmlLite(PanelFenetre)),
      PanelListeEffectif(new TBVSkinPanel(PanelFenetre)),
      PanelTitreListeEffectif(new TBVSkinPanelTitre(PanelListeEffectif)),
      ListeEffectif(new TBVSkinListe(PanelListeEffectif)),
      Base(base),
      Services(services),
      InfosClasses(&InfosAffichageClassePrev(base)) {
  if (Services == nullptr) {
    ServicesKit = CreerServicesListeMEFKit();
    Services = ServicesKit.get();
  }
  InfosClasses->SetServices(Services);
  InfosClasses->ChoixMEF = [base](const std::vector<std::uint32_t>& classes) {
    return ChoisirMefsClassesPrev(base, classes);
  };
  resize(520, 400);
  PanelFenetre->BevelOuter = bvNone;
  PanelTitre->SetTypeTitre(TT_Principal);
  QString infos;
  for (const char* cle : {"FicListeClassePrevInfos1", "FicListeClassePrevInfos2", "FicListeClassePrevInfos3",
                          "FicListeClassePrevInfos4", "FicListeClassePrevInfos5", "FicListeClassePrevInfos6",
                          "FicListeClassePrevInfos7", "FicListeClassePrevInfos8"})
    infos += fcpTexte(TraduireOuCle(cle));
  IEhtmlLiteInfos->ChargerTexte(infos);
  IEhtmlLiteInfos->hide();
  PanelListeEffectif->BevelOuter = bvNone;
  PanelTitreListeEffectif->SetCaption(fcpTexte(TraduireOuCle("FicListeClassePrevTitreListeRepartition")));
  ListeEffectif->SetZoKOptions(0);
  ListeEffectif->SetFixedRows(1);
  if (TZoKStringList* interne = ListeEffectif->ListeInterne()) interne->SetDefaultRowHeight(16);
  PanelListeEffectif->hide();
  TBVSkinListe& l = *ListeClasses;
  l.SetNombreTris(1);
  if (TZoKStringList* interne = l.ListeInterne()) {
    interne->ShowHint = true;
    interne->SetDefaultRowHeight(16);
    interne->LibelleCreationCourt = fcpTexte(TraduireOuCle("FicListeClassePrevCreationCourt"));
    interne->LibelleCreationLong = fcpTexte(TraduireOuCle("FicListeClassePrevCreationLong"));
  }
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { Selection(); };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    InfosClasses->SetTri(TriDeColonneClassesPrev(ListeClasses->GetColonneTri(1)));
    Remplir();
  };
  l.SurRequeteCreation = [this](QWidget*, TListCoord) { return !Consultation(); };
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return !Consultation(); };
  l.SurSuppression = [this](QWidget*) {
    if (InfosClasses->SupprimerSelection()) Actualiser(0);
  };
  // The name, MEF and level cells hint their texts; the headcount none.
  l.SurAccederHint = [this](QWidget*, int, int ligne, std::string& nom, int&) -> QString {
    const std::uint32_t classe = ClasseDeLigne(ligne);
    const int c = fcpColonne(nom);
    if (classe == 0 || c < 0 || c == fcpEffectif) return {};
    const TInfosAffichageClassePrev& m = *InfosClasses;
    return fcpTexte(c == fcpNom ? m.GetNom(classe) : c == fcpMef ? m.GetMEFs(classe) : m.GetNiveau(classe));
  };
  PanelFenetre->hide();
}

TFicheListeClassePrev::~TFicheListeClassePrev() {
  // The logic outlives the window: it no longer calls it.
  InfosClasses->SetServices(nullptr);
  InfosClasses->ChoixMEF = nullptr;
}

bool TFicheListeClassePrev::Consultation() {
  return Base == nullptr || Base->GetModeOuverture() == GOF_LectureSeule || Services->ConsultationSeule();
}

std::uint32_t TFicheListeClassePrev::ClasseDeLigne(int ligne) const {
  const int rang = ligne - ListeClasses->FixedRows() + 1;
  return rang >= 1 ? InfosClasses->ClasseALaPosition(static_cast<std::size_t>(rang)) : 0;
}

void TFicheListeClassePrev::Installer(QWidget* hote, std::uint16_t options) {
  PanelFenetre->hide();
  DefinirColonnes();
  Actualiser(0);
  Titre = TitreSelection = fcpTexte(TraduireOuCle("FicListeClassePrevTitreListeClasse"));
  if (hote != nullptr) {
    PanelFenetre->setParent(hote);
    PanelFenetre->setGeometry(0, 0, hote->width(), hote->height());
  }
  PanelTitre->SetCaption(GetTitre(options));
  PanelFenetre->show();
  Disposer();
}

void TFicheListeClassePrev::DefinirColonnes() {
  TBVSkinListe& l = *ListeClasses;
  const bool consultation = Consultation();
  l.SetZoKOptions(consultation ? AvecMultiSelec
                               : (AvecMultiSelec | AvecCreation | AvecModification | AvecSuppression));
  l.SetFixedRows(consultation ? 1 : 2);
  l.SupprimerColonnes();
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(c, r, rect);
  };
  for (int c = 0; c < fcpNombre; ++c) {
    l.AjouterColonne(fcpColonnes[c].Nom, fcpColonnes[c].Largeur, {},
                     [this, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
                       Editer(c, r, continuer);
                     },
                     [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(c, r, rect); },
                     {}, titre);
    l.SetColonneModifiable(fcpColonnes[c].Nom, !consultation);
    l.SetHintTitre(fcpColonnes[c].Nom, fcpTexte(TraduireOuCle(fcpColonnes[c].Hint)));
  }
  l.SetNombreTris(1);
  l.SetColonneTri(1, fcpColonnes[InfosClasses->GetTri() < fcpNombre ? InfosClasses->GetTri() : 0].Nom);
  // The catalogue's rows of the list take each column's default width at every size.
  if (CatalogueColonnesListes() != nullptr) {
    std::vector<TLargeursNiveaux> largeurs;
    for (const TColonneClassesPrev& c : fcpColonnes) {
      TLargeursNiveaux l{};
      for (std::size_t k = 0; k < 7; ++k) l[k] = c.Largeur;
      l[9] = c.Largeur;
      largeurs.push_back(l);
    }
    RedefinirTaillesColonnes(ListeClasses, fcpNumeroListe, largeurs);
  }
}

std::uint8_t TFicheListeClassePrev::TypeGroupe() {
  return Affichage() != nullptr ? TCustomFicheListeClassesPrevisionnelles::TypeGroupe() : GroupeSansAffichage;
}

void TFicheListeClassePrev::Placer(const TInfosDisposition& disposition, TRect& rectangle) {
  PanelFenetre->setGeometry(VersQRect(rectangle));
  // The size setting's font, widths and row height; the list keeps the whole place.
  if (CatalogueColonnesListes() != nullptr) {
    TRect place = rectangle;
    AppliquerTaillePolice(ListeClasses, fcpNumeroListe, place, disposition, nullptr);
  } else if (TZoKStringList* interne = ListeClasses->ListeInterne()) {
    interne->SetDefaultRowHeight(disposition.HauteurLigne);
  }
  Disposer();
}

void TFicheListeClassePrev::Disposer() {
  const int l = PanelFenetre->width(), h = PanelFenetre->height();
  const int ht = std::max(PanelTitre->sizeHint().height(), 20);
  PanelTitre->setGeometry(0, 0, l, ht);
  const int haut = ht + fcpEcartTitre;
  const int hr = PanelListeEffectif->isVisibleTo(PanelFenetre) ? std::min(HauteurRepartition, std::max(0, h - haut)) : 0;
  ListeClasses->setGeometry(0, haut, l, std::max(0, h - haut - hr));
  if (hr > 0) {
    PanelListeEffectif->setGeometry(0, h - hr, l, hr);
    PanelTitreListeEffectif->setGeometry(0, 0, l, ht);
    ListeEffectif->setGeometry(0, ht, l, std::max(0, hr - ht - 5));
    const std::vector<int> largeurs = LargeursRepartitionClassesPrev(l, ClassesRepartition.size());
    ListeEffectif->SetLargeurColonneNommee("ColMef", largeurs[0]);
    for (std::size_t k = 1; k < largeurs.size(); ++k)
      ListeEffectif->SetLargeurColonneNommee("ColEffectifClasse" + std::to_string(k), largeurs[k]);
  }
  // Under the last row drawn.
  if (ListeClasses->ListeInterne() == nullptr) return;
  const TRect derniere = ListeClasses->RectangleDeCellule(0, std::max(0, ListeClasses->RowCount() - 1));
  const int haut2 = std::min(h, ListeClasses->ListeInterne()->mapTo(PanelFenetre, QPoint(0, derniere.Bottom)).y() + 6);
  IEhtmlLiteInfos->setGeometry(6, haut2, std::max(0, l - 12), std::max(0, h - haut2 - 4));
}

void TFicheListeClassePrev::Actualiser(std::uint8_t) {
  InfosClasses->Remplir();
  Remplir();
}

void TFicheListeClassePrev::Remplir() {
  TBVSkinListe& l = *ListeClasses;
  l.InitialiserLignes(static_cast<int>(InfosClasses->NombreLignes()), 2, 0);
  const std::vector<std::uint32_t> choisies = InfosClasses->Selection;
  l.ViderSelection();
  for (std::size_t p = 1; p <= InfosClasses->NombreLignes(); ++p)
    if (std::find(choisies.begin(), choisies.end(), InfosClasses->ClasseALaPosition(p)) != choisies.end())
      l.SelectionnerLigne(static_cast<int>(p));  // the selection counts the rows below the fixed ones
  InfosClasses->Selection = choisies;
  IEhtmlLiteInfos->setVisible(InfosClasses->NombreLignes() < 2);
  IEhtmlLiteInfos->raise();
  RemplirRepartition();
  l.Invalidate();
}

void TFicheListeClassePrev::Detacher() {
  PanelFenetre->hide();
  PanelFenetre->setParent(this);
}

void TFicheListeClassePrev::Selection() {
  std::vector<std::uint32_t> classes;
  for (int i = 1; i <= ListeClasses->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t c = InfosClasses->ClasseALaPosition(ListeClasses->LigneSelectionnee(i)); c != 0)
      classes.push_back(c);
  InfosClasses->Selection = classes;
  RemplirRepartition();
  Services->ActualiserAffichages(0x0F);
}

void TFicheListeClassePrev::RemplirRepartition() {
  ClassesRepartition.clear();
  // The selected classes still listed, in the order they were selected.
  for (const std::uint32_t c : InfosClasses->Selection)
    for (std::size_t p = 1; p <= InfosClasses->NombreLignes(); ++p)
      if (InfosClasses->ClasseALaPosition(p) == c) ClassesRepartition.push_back(c);
  LignesRepartition = RepartitionClassesPrev(Base, ClassesRepartition);
  TBVSkinListe& l = *ListeEffectif;
  l.SupprimerColonnes();
  const TPeintreCellule peintre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreRepartition(c, r, rect);
  };
  l.AjouterColonne("ColMef", LargeurColonneMefRepartition, {}, {}, peintre, {}, peintre);
  for (std::size_t k = 1; k <= ClassesRepartition.size(); ++k)
    l.AjouterColonne("ColEffectifClasse" + std::to_string(k), LargeurColonneClasseRepartition, {}, {}, peintre, {},
                     peintre);
  l.SetFixedCols(ClassesRepartition.empty() ? 0 : 1);
  l.InitialiserLignes(static_cast<int>(LignesRepartition.size()), 0, 0);
  const int ht = std::max(PanelTitreListeEffectif->sizeHint().height(), 20);
  const int hauteur = HauteurPanneauRepartition(ht, l.HauteurNecessaire(), LignesRepartition.size());
  PanelListeEffectif->setVisible(hauteur > 0);
  if (hauteur > 0) HauteurRepartition = hauteur;
  Disposer();
  l.Invalidate();
}

void TFicheListeClassePrev::PeindreRepartition(int colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeEffectif;
  QPainter* p = l.Canevas();
  if (p == nullptr) return;
  const std::size_t k = static_cast<std::size_t>(colonne);  // 0: the MEF column, else the class's rank + 1
  p->save();
  if (ligne == 0) {
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    const QString titre = k == 0 ? fcpTexte(TraduireOuCle(fcpColonnes[fcpMef].Titre))
                          : k <= ClassesRepartition.size() ? fcpTexte(InfosClasses->GetNom(ClassesRepartition[k - 1]))
                                                            : QString();
    DessinerTexteCellule(*p, rect, fcpMargeTitre, fcpDecalage, titre, DT_CENTER);
  } else if (static_cast<std::size_t>(ligne) <= LignesRepartition.size()) {
    const TLigneRepartitionClassesPrev& r = LignesRepartition[static_cast<std::size_t>(ligne) - 1];
    if (k == 0) {
      // The code in its 100 pixels at the left, the planned headcount at the right.
      DessinerTexteCellule(*p, rect, fcpMarge, fcpDecalage, QString(), 0);
      TRect code = rect;
      code.Right = std::min(rect.Right, rect.Left + 100);
      DessinerTexteCelluleSansFond(*p, code, fcpMarge, fcpDecalage, fcpTexte(r.Code), 0);
      p->setPen(r.Ecart ? QColor(Qt::red) : p->pen().color());
      DessinerTexteCelluleSansFond(*p, rect, fcpMarge, fcpDecalage, QString::number(r.EffectifMEF), DT_RIGHT);
    } else if (k <= r.Effectifs.size()) {
      if (r.Effectifs[k - 1] < 0)
        p->fillRect(VersQRect(rect), QColor(225, 225, 225));
      else
        DessinerTexteCellule(*p, rect, fcpMarge, fcpDecalage, QString::number(r.Effectifs[k - 1]), DT_RIGHT);
    }
  }
  p->restore();
}

void TFicheListeClassePrev::Editer(int colonne, int ligne, bool& continuer) {
  continuer = false;
  TBVSkinListe& l = *ListeClasses;
  const bool creation = ligne == l.FixedRows() - 1 && (l.ZoKOptions() & AvecCreation) != 0;
  const std::uint32_t classe = creation ? 0 : ClasseDeLigne(ligne);
  if ((!creation && classe == 0) || l.ListeInterne() == nullptr || Consultation()) return;
  TInfosAffichageClassePrev& m = *InfosClasses;
  const auto saisir = [&](const std::string& initial, int longueur) {
    QString texte = fcpTexte(initial);
    TypeToucheDeValidation touche = tvAucune;
    const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee(fcpColonnes[colonne].Nom));
    TSaisieCellule saisie;
    saisie.Validee = EditerCelluleTexte(l.ListeInterne(), 0, c, ligne, longueur, true, true, nullptr, touche, texte);
    saisie.Texte = texte.toStdString();
    saisie.Sortie = touche == tvAucune ? SortieAilleurs : 0;
    return saisie;
  };
  bool fait = false;
  switch (colonne) {
    case fcpNom: {
      const TEditionMEF e = m.EditerNom(classe, saisir(creation ? std::string() : m.GetNom(classe), 16));
      fait = e.Faite;
      continuer = e.Suivante;
      if (fait && creation && m.DerniereCreee != 0) m.Selection = {m.DerniereCreee};
      break;
    }
    case fcpMef:
      // The classes chosen, or the one clicked when it is not among them.
      if (!creation) {
        if (std::find(m.Selection.begin(), m.Selection.end(), classe) == m.Selection.end()) m.Selection = {classe};
        fait = m.AffecterMEF();
      }
      break;
    case fcpEffectif: {
      if (creation) break;
      bool choixMEF = false;
      if (m.EffectifEnPlace(classe)) {
        fait = m.EditerEffectif(classe, saisir(m.GetEffectif(classe), 3), choixMEF).Faite;
      } else {
        m.Selection = {classe};
        fait = m.AffecterMEF();
      }
      break;
    }
    default:
      if (!creation) {
        if (std::find(m.Selection.begin(), m.Selection.end(), classe) == m.Selection.end()) m.Selection = {classe};
        fait = m.AffecterNiveau();
      }
      break;
  }
  if (fait) Actualiser(0);
}

void TFicheListeClassePrev::PeindreTitre(int colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeClasses;
  if (ligne != 0 || l.Canevas() == nullptr) return;
  const int c = fcpColonne(l.GetNomColonneAffichee(colonne + 1));
  QPainter& p = *l.Canevas();
  const QFont avant = p.font();
  QFont f = avant;
  f.setBold(true);
  p.setFont(f);
  DessinerTexteCellule(p, rect, fcpMargeTitre, fcpDecalage, c >= 0 ? fcpTexte(TraduireOuCle(fcpColonnes[c].Titre)) : QString(),
                       DT_CENTER);
  p.setFont(avant);
}

void TFicheListeClassePrev::Peindre(int colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeClasses;
  const std::uint32_t classe = ClasseDeLigne(ligne);
  if (l.Canevas() == nullptr || classe == 0) return;
  const TInfosAffichageClassePrev& m = *InfosClasses;
  const std::string texte = colonne == fcpNom        ? m.GetNom(classe)
                            : colonne == fcpMef      ? m.GetMEFs(classe)
                            : colonne == fcpEffectif ? m.GetEffectif(classe)
                                                     : m.GetNiveau(classe);
  DessinerTexteCellule(*l.Canevas(), rect, fcpMarge, fcpDecalage, fcpTexte(texte), fcpColonnes[colonne].Format);
}

void EnregistrerFicheListeClassePrev(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(fcpClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des classes prévisionnelles sans base ouverte");
    return static_cast<QWidget*>(new TFicheListeClassePrev(b));
  });
}

void RetirerFicheListeClassePrev() { RetirerClasseFiche(fcpClasse); }

}  // namespace brevanor
