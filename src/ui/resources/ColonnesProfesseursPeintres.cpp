/*
 * Paints the cells and headers of the teacher lists. Each painter is a lambda holding a copy of
 * its settings, so the settings object may disappear, but the contents, services and context it
 * points to must live as long as the painter is used. For a cell, the row's teacher is first
 * written into the shared contents, which the later lookups read; the column number then chooses
 * the drawing. Font and pen changes are undone before the painter returns, because the list's
 * canvas outlives the call.
 */
#include "ui/resources/ColonnesProfesseursPeintres.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <vector>
#include <QImage>
#include <QPainter>

#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/models/Couleurs.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/RoutinesListes.h"

namespace brevanor {

namespace {

// TColor keeps red in the low byte and blue in the high one, the reverse of the usual RGB
// notation; VersQColor makes the Qt colour.
constexpr TColor cppRouge = 0x0000FF, cppBleu = 0xFF0000;

void cppCocheCentree(QPainter& p, const TRect& r) {
  const QImage image = ImageParNom("CocheVerte");
  if (image.isNull()) return;
  // Only a picture over 16 pixels in either direction is scaled, keeping its proportions: 32 x 16
  // becomes 16 x 8, while 12 x 12 is drawn as it is.
  const QImage coche = image.width() > 16 || image.height() > 16
                           ? image.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : image;
  p.drawImage(r.Left + (r.Largeur() - coche.width()) / 2, r.Top + (r.Hauteur() - coche.height()) / 2, coche);
}

// The two council counts: the first right-aligned in the left half, the second in brackets,
// bold italic, blue unless selected, left-aligned in the right half; empty when the first is 0.
void cppConseils(QPainter& p, TLigneColonnesProfesseurs& l, TListZoKDrawState etat, const TRect& rect) {
  IServicesColonnesProfesseurs& s = l.Servir();
  const std::int32_t premier = s.NombreConseils(l.Professeur, 0);
  // The empty text comes before the early return, so a first count of 0 still gives a drawn, blank
  // cell. The two halves are then added over it without a background of their own.
  DessinerTexteCellule(p, rect, 3, 2, QString(), 0);
  if (premier == 0) return;
  TRect gauche = rect, droite = rect;
  // The halves share their border: a cell 41 wide starting at 10 splits into 10 to 30 and 30 to
  // 51, the odd pixel going to the right half.
  gauche.Right = rect.Left + rect.Largeur() / 2;
  droite.Left = gauche.Right;
  DessinerTexteCelluleSansFond(p, gauche, 3, 2, QString::number(premier), DT_RIGHT);
  const QFont avant = p.font();
  const QPen crayon = p.pen();
  QFont police = avant;
  police.setBold(true);
  police.setItalic(true);
  p.setFont(police);
  if ((etat & gdSelected) == 0) p.setPen(VersQColor(cppBleu));
  DessinerTexteCelluleSansFond(p, droite, 3, 2,
                               QStringLiteral("( %1 )").arg(s.NombreConseils(l.Professeur, 1)), 0);
  p.setFont(avant);
  p.setPen(crayon);
}

}  // namespace

// Collects the teacher's normal courses once for all the weeks shown, then adds up their lengths
// week by week and stops at the first week that differs. With 18 declared hours and 4 steps per
// hour, 72 steps are expected; a week totalling 70 answers true. A missing base, context or
// teacher record answers false.
bool TPeintresColonnesProfesseursBase::HeuresP1Differentes(std::uint32_t professeur) {
  TypeProfesseur p;
  if (Base == nullptr || Base->Contexte() == nullptr || !TAccesProfesseurs::LireArticle(Base, professeur, p)) return false;
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const TypeDomaineHebdomadaire semaines =
      DomaineAffiche(*Base->Contexte(), Base->GetNumero()).Domaine & DomaineFrequence(grille, 0);
  // With no week to show there is nothing to compare, so no difference is reported.
  if (semaines.EstVide()) return false;
  // The cast comes before the product, so that it is computed in 64 bits, like the sum it is
  // compared with.
  const std::uint64_t attendu = static_cast<std::uint64_t>(p.NombreHeuresP1) * grille.PasParHeure;
  const std::vector<TVisiteCours> visites = TRelationCoursRessource::CollecterCoursDeRessource(
      Base, GenreProfesseur, professeur, {SC_EnseignementNormal}, semaines, 0);
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
    if (!semaines.Contient(s)) continue;
    // A domain of this week alone: a course running over several weeks must be placed in this one
    // to count here, and it counts again in each other week where it is placed. A week without
    // courses totals 0 and so differs from any declared hours above 0.
    TypeDomaineHebdomadaire semaine;
    semaine.Inclure(s);
    std::uint64_t pas = 0;
    for (const TVisiteCours& v : visites)
      if (v.Domaine.Contient(s) && TCours::PlaceSurDomaineDe(Base, v.Cours, semaine)) pas += TCours::GetDuree(Base, v.Cours);
    if (pas != attendu) return true;
  }
  return false;
}

void DessinerCelluleProfesseur(TZoKCustomList* liste, TLigneColonnesProfesseurs& ligne, std::int32_t colonne,
                               TListZoKDrawState etat, TRect& rect) {
  DessinerCelluleColonne(liste, DescriptionColonne(DescriptionsColonnesProfesseurs, colonne), ligne,
                         ColonneProfesseurNonModifiable(ligne, colonne), etat, rect);
}

TPeintreCellule TPeintresColonnesProfesseurs::PeintreCellule(std::int32_t colonne) const {
  // Copied because the lambda runs after this method has returned; capturing this would tie the
  // painter to the life of the settings object.
  const TPeintresColonnesProfesseurs peintres = *this;
  return [peintres, colonne](TZoKCustomList* liste, int, int rang, TListZoKDrawState etat, TRect& rect) {
    if (liste == nullptr || liste->Canevas() == nullptr || peintres.Ligne == nullptr) return;
    TLigneColonnesProfesseurs& l = *peintres.Ligne;
    // Must come before any drawing, since the calls below take the teacher from l. Without
    // ProfesseurDeLigne, the teacher already in the contents is painted.
    if (peintres.ProfesseurDeLigne) l.Professeur = peintres.ProfesseurDeLigne(rang);
    // The fallback lives on the stack for this one cell and holds just the base pointer, so
    // services stays valid to the end of the lambda.
    TPeintresColonnesProfesseursBase deLaBase(l.Base);
    IPeintresColonnesProfesseurs& services = peintres.Services != nullptr ? *peintres.Services : deLaBase;
    QPainter& p = *liste->Canevas();
    const QFont police = p.font();
    const QPen crayon = p.pen();
    switch (colonne) {
      case 2:
      case 3:
        if (services.NomEnGras(l.Professeur)) {
          QFont gras = police;
          gras.setBold(true);
          p.setFont(gras);
        }
        DessinerCelluleProfesseur(liste, l, colonne, etat, rect);
        break;
      case 26:
      case 32:
        DessinerCelluleProfesseur(liste, l, colonne, etat, rect);
        // The tick is drawn after the cell so that the cell's background does not cover it.
        if (!ColonneProfesseurVide(l, colonne)) cppCocheCentree(p, rect);
        break;
      case 29:
        FondSkinCellule(liste, etat);
        cppConseils(p, l, etat, rect);
        break;
      case 33:
        // The selection is tested first, which spares a selected row the walk through its courses
        // and weeks.
        if ((etat & gdSelected) == 0 && services.HeuresP1Differentes(l.Professeur)) p.setPen(VersQColor(cppRouge));
        DessinerCelluleProfesseur(liste, l, colonne, etat, rect);
        break;
      case 55: {
        FondSkinCellule(liste, etat);
        const std::int32_t taux = TauxOccupationRencontres(l);
        // A rate of exactly 100 keeps the ordinary colour; 101 turns red unless the row is
        // selected.
        if (taux > 100 && (etat & gdSelected) == 0) p.setPen(VersQColor(cppRouge));
        DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(TexteTaux(taux)), DT_RIGHT);
        break;
      }
      case 56:
        DessinerEtatPublicationCellule(liste, l.Base, GenreExProfesseur, l.Professeur, etat, rect);
        break;
      default: DessinerCelluleProfesseur(liste, l, colonne, etat, rect); break;
    }
    // Every case ends here, so a case may change font and pen freely but must leave with break,
    // not return.
    p.setFont(police);
    p.setPen(crayon);
  };
}

TPeintreCellule TTitresColonnesProfesseurs::PeintreTitre() const {
  const TTitresColonnesProfesseurs titres = *this;
  return [titres](TZoKCustomList* liste, int colonne, int rang, TListZoKDrawState, TRect& rect) {
    // Rows other than the header row 0 are left untouched.
    if (rang != 0 || liste == nullptr || liste->Canevas() == nullptr || titres.Contexte == nullptr) return;
    QPainter& p = *liste->Canevas();
    const QFont avant = p.font();
    QFont gras = avant;
    gras.setBold(true);
    p.setFont(gras);
    TLigneCatalogueColonne ligne;
    // The font is already bold at this point, so this early exit has to put the former one back
    // itself.
    if (!TrouverTitreColonneListe(*titres.Contexte, liste, titres.NumeroListe, colonne, ligne)) {
      p.setFont(avant);
      return;
    }
    // The two special columns are recognised by identifier, not by position, so they keep their
    // drawing wherever the window places them.
    const bool famille = ligne.Identifiant == "ColProfFamille", conseils = ligne.Identifiant == "ColProfCns";
    if (titres.AvecImages && (famille || conseils)) {
      DessinerTexteCellule(p, rect, 3, 2, QString(), 0);
      const QImage crayon = ImageParNom("crayon1Etat");
      p.drawImage(rect.Left + 2, rect.Top + (rect.Hauteur() - crayon.height()) / 2, crayon);
      TRect texte = rect;
      // Leaves room for the pencil, which was drawn 2 pixels from the cell's edge.
      texte.Left += 17;
      if (famille) {
        const std::string nom = titres.NomFamille.empty() ? TraduireOuCle("WinAffFamilleFamille") : titres.NomFamille;
        DessinerTexteCelluleSansFond(p, texte, 3, 2, QString::fromStdString(nom), 0);
      } else {
        const QString court = QString::fromStdString(ligne.TitreCourt);
        DessinerTexteCelluleSansFond(p, texte, 3, 2, court, 0);
        TRect boite = texte;
        // The box starts after the text margin of 3, the caption's width and a gap of 15: a
        // caption 40 pixels wide puts it 58 pixels right of the text area's edge.
        boite.Left += 3 + QFontMetrics(gras).horizontalAdvance(court) + 15;
        boite.Top += 2;
        boite.Bottom -= 2;
        boite.Right -= 2;
        // In a narrow header the box would have no width; the caption then stands alone.
        if (boite.Left < boite.Right) {
          QFont petite = gras;
          const int reduction = titres.PoliceReduite ? 1 : 2;
          // QFont answers -1 for the point size of a font set in pixels, so the reduction is made
          // in the unit the font uses and stops at 1. A 9 point font with a reduction of 2 becomes
          // 7.
          if (gras.pointSizeF() > 0)
            petite.setPointSizeF(std::max(1.0, gras.pointSizeF() - reduction));
          else
            petite.setPixelSize(std::max(1, gras.pixelSize() - reduction));
          p.setFont(petite);
          p.fillRect(VersQRect(boite), Qt::white);
          DessinerTexteCelluleSansFond(p, boite, 2, 0,
                                       QString::fromStdString(LibellePeriodeConseilChoisie(titres.PeriodeConseil)), 0);
        }
      }
    } else {
      // Measured in the bold font used for drawing; the metrics of the normal font could let
      // through a caption that does not fit.
      const int largeurLong = QFontMetrics(gras).horizontalAdvance(QString::fromStdString(ligne.TitreLong));
      const std::string& titre = TitreSelonLargeur(ligne.TitreCourt, ligne.TitreLong, largeurLong, rect.Largeur());
      DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(titre), DT_CENTER);
    }
    p.setFont(avant);
  };
}

}  // namespace brevanor
