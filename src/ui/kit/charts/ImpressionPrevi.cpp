#include "ui/kit/charts/ImpressionPrevi.h"

#include <QPainter>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/kit/Skin.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {

constexpr TColor jauneRecreation = 0x00FFFF;
constexpr TColor noirTemoin = 0x000000;

std::string traductionPrevi(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

QString versQ(const std::string& t) { return QString::fromStdString(t); }

// The preview's fonts: "Small Font" in the kit's face at that size.
QFont policePrevi(int points) { return PoliceKit("Arial", points); }

void tracerSegment(QPainter& p, const apercu::TSegment& s) { Ligne(p, s.X1, s.Y1, s.X2, s.Y2); }

QRect versQCadre(const apercu::TCadre& c) { return VersQRect(TRect{c.Left, c.Top, c.Right, c.Bottom}); }

int largeurMax(const QFontMetrics& m, const std::vector<std::string>& textes) {
  int l = 0;
  for (const std::string& t : textes) l = std::max(l, m.horizontalAdvance(versQ(t)));
  return l;
}

}  // namespace

TBVSkinImpressionPrevi::TBVSkinImpressionPrevi(QWidget* parent) : TBVSkinPanel(parent) {
  FLibellePiedDePage = traductionPrevi("VclPreviPiedDePage");
  BevelOuter = bvLowered;
}

void TBVSkinImpressionPrevi::SetSensLectureInverse(bool v) {
  if (v == SensInverse) return;
  SensInverse = v;
  TListeTextes& travers = FOrientation == TOrientation::Abscisse ? Items1 : Items2;
  std::reverse(travers.begin(), travers.end());
  update();
}

void TBVSkinImpressionPrevi::paintEvent(QPaintEvent* e) {
  TZoKCustomPanel::paintEvent(e);
  {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    Page = apercu::CalculerPage(width(), height(), FLargeurPage, FHauteurPage, FFormat == TFormat::Paysage);
    PiedDessine.clear();
    if (Page.Dessinee) {
      const QRect feuille = versQCadre(Page.Feuille);
      p.fillRect(feuille, VersQColor(FCouleurFond));
      Imprimable = apercu::ZoneImprimable(Page, FMargeGauche, FMargeDroite, FMargeHaut, FMargeBas);
      // The margin lines, dotted across the whole sheet.
      p.setClipRect(feuille);
      const apercu::TCadre& f = Page.Feuille;
      for (const TRect& trait : {TRect{Imprimable.Left, f.Top, Imprimable.Left + 1, f.Bottom},
                                 TRect{Imprimable.Right - 1, f.Top, Imprimable.Right, f.Bottom},
                                 TRect{f.Left, Imprimable.Top, f.Right, Imprimable.Top + 1},
                                 TRect{f.Left, Imprimable.Bottom - 1, f.Right, Imprimable.Bottom}})
        DessinerRectanglePointille(p, trait, FCouleurMarge, true);
      if (FTypeDessin == TTypeDessin::PlancheEtiquettes) {
        DessinerEtiquettes(p);
      } else {
        DessinerEnTete(p);
        DessinerGrilles(p);
      }
    }
  }
  if (OnPaint) ProtegerGestionnaire([&] { OnPaint(this); });
}

void TBVSkinImpressionPrevi::DessinerEnTete(QPainter& p) {
  p.setFont(policePrevi(5));
  p.setPen(VersQColor(FCouleurFont));
  const QFontMetrics m(p.font());
  const QRect ligne(Imprimable.Left, Imprimable.Top + 1, Imprimable.Largeur(), m.height());
  if (FAfficheNomEtablissement)
    p.drawText(ligne, Qt::AlignLeft | Qt::AlignTop, versQ(traductionPrevi("VclPreviEtablissement")));
  std::string droite;
  if (FAfficheLaDate) droite += traductionPrevi("VclPreviDate") + " ";
  if (FAfficheLeNumeroPage) droite += traductionPrevi("VclPreviPage") + " ";
  if (FAfficheNomDeLabase) droite += traductionPrevi("VclPreviBase") + " ";
  if (!droite.empty()) p.drawText(ligne, Qt::AlignRight | Qt::AlignTop, versQ(droite));
  if (!FPiedDePage) return;
  // Only the drawn copy is shortened: the footer the user typed stays whole.
  PiedDessine = apercu::TexteAjuste(FLibellePiedDePage, Imprimable.Largeur() - 2,
                                    [&](const std::string& t) { return m.horizontalAdvance(versQ(t)); });
  const apercu::TCadre bande = apercu::BandePiedDePage(Imprimable);
  p.drawText(QRect(bande.Left + 2, bande.Top, bande.Largeur() - 2, bande.Hauteur()), Qt::AlignLeft | Qt::AlignVCenter,
             versQ(PiedDessine));
}

void TBVSkinImpressionPrevi::DessinerGrilles(QPainter& p) {
  if (FTypeDessin == TTypeDessin::Planning) p.setFont(policePrevi(6));
  const apercu::TCadre contenu = apercu::ZoneContenu(Imprimable, FPiedDePage);
  if (FTypeDessin == TTypeDessin::Planning && FAvecGrillesAccolees) {
    DessinerGrille(p, contenu, true, false);
    return;
  }
  for (const apercu::TCadre& c : apercu::CellulesGrilles(contenu, FNombreX, FNombreY))
    DessinerGrille(p, c, FAfficheQuadrillage, true);
}

void TBVSkinImpressionPrevi::DessinerGrille(QPainter& p, const apercu::TCadre& cellule, bool quadrillage,
                                            bool lignesHoraires) {
  const bool abscisse = FOrientation == TOrientation::Abscisse;
  const TListeTextes& travers = abscisse ? Items1 : Items2;
  const TListeTextes& bas = abscisse ? Items2 : Items1;
  const auto mode = static_cast<apercu::THoraires>(FHorairesAffiches);
  // The labels as shown: the times follow the display of times.
  const auto libelles = [&](const TListeTextes& l, bool horaires) {
    TListeTextes r;
    for (std::size_t i = 0; i < l.size(); ++i)
      r.push_back(horaires ? apercu::LibelleHoraire(l, i, mode) : l[i]);
    return r;
  };
  const TListeTextes colonnes = libelles(travers, !abscisse), lignes = libelles(bas, abscisse);
  const QFontMetrics m(p.font());
  apercu::TEntreeGrille e;
  e.Cellule = cellule;
  e.NombreColonnes = static_cast<int>(colonnes.size());
  e.NombreLignes = static_cast<int>(lignes.size());
  e.LargeurMaxColonne = largeurMax(m, colonnes);
  e.LargeurMaxLigne = largeurMax(m, lignes);
  e.HauteurPolice = m.height();
  e.LegendeHaut = FLegendeHaut;
  e.LegendeBas = FLegendeBas;
  e.LegendeGauche = FLegendeGauche;
  e.LegendeDroite = FLegendeDroite;
  e.Abscisse = abscisse;
  e.Quadrillage = quadrillage;
  e.ContourJours = FAfficheContourJours;
  e.ContourHoraires = FAfficheContourHoraires;
  e.DemiPension = lignesHoraires && FAfficheDemiPension;
  e.RecreationMatin = lignesHoraires && FAfficheRecreationMatin;
  e.RecreationSoir = lignesHoraires && FAfficheRecreationSoir;
  const apercu::TDispositionGrille d = apercu::DisposerGrille(e);
  const QColor encre = VersQColor(FCouleurFont);

  p.save();
  p.setClipRect(versQCadre(cellule).intersected(versQCadre(Page.Feuille)));
  p.setPen(encre);
  {
    p.save();
    p.setClipRect(versQCadre(d.Titre), Qt::IntersectClip);
    const std::string titre = traductionPrevi("VclPreviTitre") + " " + FCommentaireTitre;
    p.drawText(versQCadre(d.Titre), Qt::AlignHCenter | Qt::AlignTop, versQ(titre));
    p.restore();
  }
  for (const apercu::TSegment& s : d.Traits) {
    switch (s.Trait) {
      case apercu::TTraitGrille::DemiPension: p.setPen(VersQColor(FCouleurDemiPension)); break;
      case apercu::TTraitGrille::Recreation: p.setPen(VersQColor(jauneRecreation)); break;
      default: p.setPen(encre);
    }
    tracerSegment(p, s);
  }
  p.setPen(encre);
  for (std::size_t k = 0; k < d.Lignes.size(); ++k) {
    const int y = d.Lignes[k];
    const QString t = versQ(lignes[k]);
    if (FLegendeGauche) p.drawText(QRect(d.Grille.Left, y, d.LargeurLegende, d.HauteurLigne), Qt::AlignCenter, t);
    if (FLegendeDroite) p.drawText(QRect(d.XLegendeDroite, y, d.LargeurLegende, d.HauteurLigne), Qt::AlignCenter, t);
  }
  for (std::size_t k = 0; k < d.Colonnes.size(); ++k) {
    const int x = d.Colonnes[k];
    const QString t = versQ(colonnes[k]);
    if (FLegendeHaut) p.drawText(QRect(x, d.YLegendeHaut, d.LargeurColonne, d.HauteurLegende), Qt::AlignCenter, t);
    if (FLegendeBas) p.drawText(QRect(x, d.YLegendeBas, d.LargeurColonne, d.HauteurLegende), Qt::AlignCenter, t);
  }
  // The sample courses in the chosen colouring.
  for (const apercu::TCoursTemoin& c : d.Cours) {
    const QRect r = versQCadre(c.Zone);
    QColor texte = VersQColor(noirTemoin);
    switch (FCouleurCoursTemoin) {
      case TypeCouleurCoursPrevi::PreviCouleurSans: break;
      case TypeCouleurCoursPrevi::PreviCouleurTexteSite:
      case TypeCouleurCoursPrevi::PreviCouleurTexteMatiere: texte = VersQColor(c.Couleur); break;
      case TypeCouleurCoursPrevi::PreviCouleurFondSite:
      case TypeCouleurCoursPrevi::PreviCouleurFondMatiere: p.fillRect(r, VersQColor(c.Couleur)); break;
      case TypeCouleurCoursPrevi::PreviCouleurFondUni: p.fillRect(r, VersQColor(FCouleurFondUni)); break;
    }
    if (FHorairesAffiches == TypeAffichageHorairesPrevi::PreviHorairesDansCours) {
      const QRect heures(r.x(), r.y(), std::max(r.width() / 3, 1), std::max(r.height() / 3, 1));
      p.fillRect(heures, Qt::white);
      p.setPen(encre);
      p.drawRect(heures.adjusted(0, 0, -1, -1));
    }
    p.setPen(texte);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("xx"));
  }
  p.restore();
}

void TBVSkinImpressionPrevi::DessinerEtiquettes(QPainter& p) {
  p.setPen(VersQColor(FCouleurFont));
  p.setBrush(Qt::NoBrush);
  for (const apercu::TCadre& c :
       apercu::DisposerEtiquettes(Imprimable, Page.Echelle, FNombreX, FNombreY, LargeurEtiquette, HauteurEtiquette,
                                  EcartHorizontal, EcartVertical))
    p.drawRoundedRect(versQCadre(c).adjusted(0, 0, -1, -1), 2.5, 2.5);
}

}  // namespace brevanor
