/*
 * Lists the extracted subjects in a grid, paints their columns and handles edits in the cells, by
 * dialogue and on a creation row. Lignes holds the subject number of each row in table order;
 * painting, selection and editing all go through it, so it must be rebuilt whenever subjects are
 * added, sorted or extracted differently. An edit goes from Rappel to the column's handler, which
 * applies the value through the column description and then repaints, rebuilds or sorts. The list
 * context, shared with the rest of the list module, holds the sort kind, the creation model and
 * the displayed family.
 */
#include "ui/resources/FicheListeMatieres.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <iterator>

#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "model/reference/ProceduresMatiere.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/courses/models/ListeCoursTextes.h"

namespace brevanor {

namespace {

// Navy blue, the creation row's invitation.
constexpr TColor flmBleuMarine = 0x800000;
constexpr TColor flmBlanc = 0xFFFFFF;

QString flmTraduire(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The font of the painter made bold (and of the point size when one is given).
void flmGras(QPainter& p, int points = 0) {
  // The change stays on the painter, so callers save the font first and put it back. A size of 0
  // keeps the current one.
  QFont police = p.font();
  police.setBold(true);
  if (points > 0) police.setPointSize(points);
  p.setFont(police);
}

}  // namespace

TCustomFicheListeMatieres::TCustomFicheListeMatieres(TContexteListeMatieres& liste, QWidget* parent)
    : TCustomFicheListe(parent), Contexte(&liste) {
  if (ContexteKit() != nullptr) InscrireConversionsListeMatieres();
}

TCustomFicheListeMatieres::~TCustomFicheListeMatieres() = default;

void TCustomFicheListeMatieres::ReconstruireLignes() {
  // The callback returns false so that the walk goes on to the next subject. Rows follow the order
  // of the walk, which is why a sort must be followed by a rebuild.
  Lignes.clear();
  (void)TMatiere::PourChaque(Base(), 7, [&](std::uint32_t m, const TypeMatiere& a) {
    if (a.EstExtraite != 0) Lignes.push_back(m);
    return false;
  });
  // The grid may not exist yet; Lignes is filled all the same.
  if (TBVSkinListe* l = Liste()) l->SetRowCount(l->FixedRows() + static_cast<int>(Lignes.size()));
}

std::uint32_t TCustomFicheListeMatieres::MatiereDeLigne(int ligne) const {
  // Rows count from 1: with three subjects, rows 1 to 3 read indexes 0 to 2, while 0 and 4 give 0,
  // meaning no subject.
  if (ligne < 1 || ligne > static_cast<int>(Lignes.size())) return 0;
  return Lignes[static_cast<std::size_t>(ligne - 1)];
}

int TCustomFicheListeMatieres::LigneDeMatiere(std::uint32_t matiere) const {
  // 0 serves as "not listed", since no subject stands on row 0; callers test the result directly.
  if (matiere == 0) return 0;
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (Lignes[i] == matiere) return static_cast<int>(i) + 1;
  return 0;
}

void TCustomFicheListeMatieres::LireSelection(TypeTableauIndices& selection) {
  selection.Reinitialiser();
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  const TPositionGardee position(TMatiere::Table(Base()));
  // A selected row that has no subject is left out of the result.
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t m = MatiereDeLigne(static_cast<int>(l->LigneSelectionnee(i)))) (void)selection.Ajouter(m);
}

void TCustomFicheListeMatieres::AppliquerSelection(const TypeTableauIndices& selection) {
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  l->ViderSelection();
  for (std::uint32_t i = 0; i < selection.Nombre(); ++i) {
    TypeMatiere m;
    const std::uint32_t numero = selection.Elements()[i];
    // The numbers may come from an older state of the list, so a subject that can no longer be
    // read or is no longer extracted is skipped.
    if (!TMatiere::Lire(Base(), numero, m) || m.EstExtraite == 0) continue;
    if (const int ligne = LigneDeMatiere(numero)) l->SelectionnerLigne(ligne);
  }
  // Signalled once, after the last row, so that listeners see the complete selection and not its
  // steps.
  if (l->ListeInterne() != nullptr) l->ListeInterne()->SignalerSelection();
  l->Invalidate();
}

bool TCustomFicheListeMatieres::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                  std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  // A subject is its own resource: element 12 gives 12 as both numbers, with genre 0. An unknown
  // element gives zeros and false.
  const bool matiere = TMatiere::Existe(Base(), element);
  numero = matiere ? element : 0;
  secondNumero = matiere ? element : 0;
  genre = secondGenre = 0;
  return matiere;
}

void TCustomFicheListeMatieres::Actualiser(std::uint8_t option) {
  (void)option;
  // The rows are rebuilt but the selection is not applied again; a caller that needs it has to
  // read it before and restore it after.
  ReconstruireLignes();
  if (TBVSkinListe* l = Liste()) l->Invalidate();
}

TypeComptesMatieres TCustomFicheListeMatieres::Compter() {
  TypeComptesMatieres c = CompterMatieres(*Contexte);
  TBVSkinListe* l = Liste();
  // The selected count is forced to 0 when there are no subjects, whatever row the grid still
  // holds as selected.
  c.Selectionnees = c.Total == 0 || l == nullptr ? 0 : static_cast<std::uint32_t>(l->NombreLignesSelectionnees());
  return c;
}

TBVSkinListe* TCustomFicheListeMatieres::ListeDuGenre(std::uint8_t genre) {
  const TypeInfosListe& infos = SelectionsParGenre()[genre];
  TBVSkinListe* l = infos.ListeCourante ? infos.ListeCourante->Liste() : nullptr;
  // Only the subject genre falls back on this window's own list. Other genres can give null, which
  // callers must test.
  return l != nullptr ? l : (genre == GenreAffichageMatieres ? Liste() : nullptr);
}

void TCustomFicheListeMatieres::TrierListe() {
  // Sorting changes the table order, so the rows are rebuilt afterwards; until then Lignes still
  // describes the old order.
  ExecuterAvecPatience(flmTraduire("WinTriEnCours"), [this] { Contexte->GetServices().TrierListeMatieres(); });
  Actualiser(0);
}

void TCustomFicheListeMatieres::SelectionnerMatiereCourante(std::uint32_t matiere) {
  // The mark comes from the course list's first two sort columns and stays 0 when no course list
  // is shown. It is set before TrierListe so that the sort runs with it.
  Contexte->MarqueTriCours = 0;
  if (TBVSkinListe* cours = ListeDuGenre(GenreAffichageCours))
    Contexte->MarqueTriCours = MarqueTriCoursApresMatiere(cours->GetColonneTri(1), cours->GetColonneTri(2));
  // The row is looked for once the list is in its new order.
  TrierListe();
  TBVSkinListe* l = ListeDuGenre(GenreAffichageMatieres);
  if (l == nullptr) return;
  l->ViderSelection();
  // Lignes describes this window's grid only. If another window shows the subjects, its selection
  // is cleared but no row is selected there.
  if (l == Liste()) {
    if (const int ligne = LigneDeMatiere(matiere)) l->SelectionnerLigne(ligne);
  }
  if (l->ListeInterne() != nullptr) l->ListeInterne()->SignalerSelection();
  l->Invalidate();
}

// ---- Painters

TPeintreCellule TCustomFicheListeMatieres::PeintreCellule(std::int32_t colonne) {
  return [this, colonne](TZoKCustomList* liste, int, int rangee, TListZoKDrawState etat, TRect& rect) {
    if (liste == nullptr || liste->Canevas() == nullptr) return;
    TLigneColonnesMatieres ligne;
    ligne.Liste = Contexte;
    // The grid row is turned into a display position first, then into a subject. Rows without a
    // subject are left unpainted.
    ligne.Matiere = MatiereDeLigne(static_cast<int>(PositionDeLigneGrille(*liste, rangee)));
    if (ligne.Matiere == 0) return;
    QPainter& p = *liste->Canevas();
    const TDescriptionColonneMatiere& d = DescriptionColonne(DescriptionsColonnesMatieres, colonne);
    const bool nonModifiable = ColonneNonModifiable(d, LectureSeule ? 1u : 0u, 1u);
    switch (colonne) {
      case ColMatiereCouleur:
        p.fillRect(VersQRect(rect), VersQColor(TMatiere::GetCouleur(Base(), ligne.Matiere)));
        break;
      case ColMatiereCode:
        if (nonModifiable) FondSkinCellule(liste, etat);
        // The margin of 5 is also that of the code column's title and creation cell, so the three
        // line up.
        DessinerTexteCellule(p, rect, 5, 2, QString::fromStdString(TexteColonne(d, ligne)), 0);
        break;
      default: DessinerCelluleColonne(liste, d, ligne, nonModifiable, etat, rect); break;
    }
  };
}

void TCustomFicheListeMatieres::PeindreCreation(std::int32_t colonne, TZoKCustomList* liste, QPainter& p, TRect& rect) {
  // While a subject is being created the cells show the code and label held in the model. At rest
  // only the label cell is painted, with the invitation.
  const bool enSaisie = liste->Activite() == TActiviteListe::Creation;
  const TypeMatiere& modele = Contexte->Modele;
  if (colonne == ColMatiereCode) {
    if (enSaisie) DessinerTexteCellule(p, rect, 5, 2, QString::fromStdString(LireTexteCourt(&modele.Code)), 0);
    return;
  }
  if (colonne != ColMatiereLibelle) return;
  if (enSaisie) {
    p.setBrush(VersQColor(flmBlanc));
    DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(LireTexteCourt(&modele.Libelle)), 0);
    return;
  }
  // The invitation changes both font and pen, and both are restored for the cells painted next.
  const QFont avant = p.font();
  const QPen crayon = p.pen();
  flmGras(p, PoliceReduite ? 7 : 8);
  p.setPen(VersQColor(flmBleuMarine));
  DessinerTexteCellule(p, rect, 3, 2, flmTraduire("WinConstNouveau"), DT_CENTER);
  p.setFont(avant);
  p.setPen(crayon);
}

void TCustomFicheListeMatieres::PeindreTitre(std::int32_t colonne, QPainter& p, TRect& rect) {
  if (colonne == ColMatiereCouleur) {
    const QImage palette = ImageParNom("PaletteDesCouleurs");
    p.drawImage(rect.Left + (rect.Largeur() - palette.width()) / 2, rect.Top + (rect.Hauteur() - palette.height()) / 2,
                palette);
    return;
  }
  const QFont avant = p.font();
  flmGras(p);
  if (colonne == ColMatiereFamille) {
    // The empty text paints the cell first; the pencil and the name then go on top. The name is
    // drawn without background so that it does not erase the pencil, and starts at 17 + 3 = 20
    // pixels from the left.
    DessinerTexteCellule(p, rect, 3, 2, QString(), 0);
    const QImage crayon = ImageParNom("crayon1Etat");
    p.drawImage(rect.Left + 2, rect.Top + (rect.Hauteur() - crayon.height()) / 2, crayon);
    const std::uint32_t famille = FamilleAfficheeMatieres(*Contexte);
    const std::string nom = famille != 0 ? NomFamille(Base(), famille) : TraduireOuCle("WinAffFamilleFamille");
    TRect texte = rect;
    texte.Left += 17;
    DessinerTexteCelluleSansFond(p, texte, 3, 2, QString::fromStdString(nom), 0);
  } else {
    // The column number is used as an index unchecked; the title painter set in
    // EnregistrerColonnes lets through only numbers above 0. The identifier itself is the title
    // when the catalogue is absent or does not know the column.
    const char* identifiant = ColonnesMatieres[static_cast<std::size_t>(colonne)];
    std::string titre = identifiant;
    TLigneCatalogueColonne ligne;
    if (Catalogue != nullptr && TrouverColonne(*Catalogue, Contexte->ModeListe, NumeroListeMatieres, identifiant, ligne)) {
      // Measured after the font was made bold, since bold text is wider. In a column of 96, a long
      // title of 120 gives way to the short one, while one of exactly 96 is kept.
      const int largeurLong = QFontMetrics(p.font()).horizontalAdvance(QString::fromStdString(ligne.TitreLong));
      titre = largeurLong > rect.Largeur() ? ligne.TitreCourt : ligne.TitreLong;
    }
    DessinerTexteCellule(p, rect, colonne == ColMatiereCode ? 5 : 3, 2, QString::fromStdString(titre), DT_CENTER);
  }
  p.setFont(avant);
}

// ---- Edit handlers

void TCustomFicheListeMatieres::EditerTexte(std::int32_t colonne, TZoKCustomList* liste, int c, int r, bool& continuer,
                                            TypeToucheDeValidation& touche) {
  TContexteListeMatieres& k = *Contexte;
  // Both tests are needed: an ordinary row can be edited as well, and the creation row counts only
  // while the list is in creation.
  const bool creation = liste->Activite() == TActiviteListe::Creation && EstLigneCreation(*liste, r);
  const bool derniere = r == liste->RowCount() - 1;
  const TDescriptionColonneMatiere& d = DescriptionColonne(DescriptionsColonnesMatieres, colonne);
  TLigneColonnesMatieres ligne;
  ligne.Liste = &k;
  ligne.Matiere = creation ? 0 : MatiereDeLigne(static_cast<int>(PositionDeLigneGrille(*liste, r)));
  ligne.DerniereLigne = derniere;
  if (creation) {
    // Only the label makes a subject on the creation row.
    if (colonne != ColMatiereLibelle) return;
    TMatiere::InitialiserArticle(Base(), k.Modele);
  } else if (ligne.Matiere == 0) {
    // A row with no subject ends the run of entries, so the list does not move on from it.
    continuer = false;
    return;
  }
  QString texte;
  if (creation)
    texte = QString::fromStdString(LireTexteCourt(&k.Modele.Libelle));
  else if (colonne == ColMatiereEffectifParGroupe) {
    TypeMatiere article;
    // The headcount is edited from the number in the record, not from the column's text; a record
    // that cannot be read gives 0.
    texte = QString::number(TMatiere::Lire(Base(), ligne.Matiere, article) ? article.EffectifParGroupe : 0);
  } else
    texte = QString::fromStdString(TexteColonne(d, ligne));
  TypeToucheDeValidation finale = touche;
  const bool accepte = EditerCelluleTexte(liste, 0, c, r, static_cast<int>(d.LongueurMax), true, false,
                                          ToucheRetourOuTabulation, finale, texte);
  // Handed back even when the entry is refused, so the caller knows which key ended it.
  touche = finale;
  // Trimming makes a label of spaces count as empty, which on the creation row creates nothing.
  ligne.ValeurSaisie = texte.trimmed().toStdString();
  if (colonne == ColMatiereEffectifParGroupe) {
    // Appliquer runs only on an accepted entry, and Drapeau is read only if it succeeded. This
    // column then returns: it takes no part in the sort below.
    const bool fait = accepte && d.Appliquer(ligne);
    // The entry goes on while the subjects had no headcount.
    continuer = fait && ligne.Drapeau;
    if (fait) liste->InvaliderCellule(c, r);
    return;
  }
  if (creation && (!accepte || ligne.ValeurSaisie.empty())) {
    // An empty label on the creation row makes nothing and ends the entry.
    continuer = false;
    Liste()->Invalidate();
    return;
  }
  if (accepte) {
    // The label goes into the model before Creer is called. The length constant bounds what is
    // written.
    if (colonne == ColMatiereLibelle) EcrireTexteCourt(&k.Modele.Libelle, LongueurLibelleMatiere, ligne.ValeurSaisie);
    const bool fait = creation ? d.Creer(ligne) : AppliquerSaisieColonne(d, ligne, ligne.ValeurSaisie, 0);
    if (creation) {
      // A new subject needs its row, so Lignes is rebuilt. After a failed creation a repaint is
      // enough.
      if (fait) ReconstruireLignes();
      Liste()->Invalidate();
    } else if (fait) {
      liste->InvaliderCellule(c, r);
    }
  }
  // Without subject codes the list's no-continue state is not looked at.
  const bool codes = colonne == ColMatiereCode || k.CodesMatieres;
  // Example: a label accepted in a list without subject codes goes on even if PasDeContinuation is
  // set, while the same state stops an entry in the code column.
  continuer = accepte && !(codes && PasDeContinuation);
  const std::uint8_t genreTri = colonne == ColMatiereCode ? 2 : 3;
  const bool surCreation = creation && (colonne == ColMatiereCode || k.CodesMatieres);
  // Sorting moves rows, so it waits until the run of entries stops or reaches the last row, and
  // happens only if the edited column is the sort column. With GenreTri 3, a label changed on a
  // middle row while entries go on does not sort; on the last row it does. A creation in a list
  // with subject codes does not sort here.
  if (!surCreation && (!continuer || derniere) && k.GenreTri == genreTri) TrierListe();
}

void TCustomFicheListeMatieres::EditerParDialogue(std::int32_t colonne, TZoKCustomList* liste, int r, bool& continuer) {
  const bool creation = liste->Activite() == TActiviteListe::Creation && EstLigneCreation(*liste, r);
  // The creation row is left alone and continuer keeps the value it came with.
  if (creation) return;
  TLigneColonnesMatieres ligne;
  ligne.Liste = Contexte;
  ligne.Matiere = MatiereDeLigne(static_cast<int>(PositionDeLigneGrille(*liste, r)));
  ligne.DerniereLigne = r == liste->RowCount() - 1;
  if (ligne.Matiere == 0) {
    continuer = false;
    return;
  }
  const TDescriptionColonneMatiere& d = DescriptionColonne(DescriptionsColonnesMatieres, colonne);
  // No typed value is set beforehand, unlike in EditerTexte. The colour column may go on to the
  // next row even if nothing was applied, provided Drapeau is set; discipline needs both.
  const bool fait = d.Appliquer(ligne);
  // The result flag: the subject had no value in the column, the entry goes on to the next.
  continuer = ligne.Drapeau && (fait || colonne == ColMatiereCouleur);
  if (fait) Actualiser(0);
}

TRappelEdition TCustomFicheListeMatieres::Rappel(std::int32_t colonne) {
  switch (colonne) {
    case ColMatiereCode:
    case ColMatiereLibelle:
    case ColMatiereEffectifParGroupe:
      return [this, colonne](TZoKCustomList* liste, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
        if (liste != nullptr) EditerTexte(colonne, liste, c, r, continuer, touche);
      };
    case ColMatiereCouleur:
    case ColMatiereDiscipline:
      return [this, colonne](TZoKCustomList* liste, int, int r, bool& continuer, TypeToucheDeValidation&) {
        if (liste != nullptr) EditerParDialogue(colonne, liste, r, continuer);
      };
    case ColMatiereFamille:
      return [this](TZoKCustomList* liste, int, int r, bool& continuer, TypeToucheDeValidation& touche) {
        if (liste == nullptr) return;
        if (liste->Activite() == TActiviteListe::Creation && EstLigneCreation(*liste, r)) return;
        // Set before the family editor is called, so entry ends unless that editor asks to go on,
        // and also when no editor is installed.
        continuer = false;
        if (EditeurFamilles) EditeurFamilles(*this, r, continuer, touche);
      };
    // Other columns get an empty handler.
    default: return {};
  }
}

void TCustomFicheListeMatieres::EnregistrerColonnes() {
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  static const TColonneFicheListe colonnes[] = {
      {ColMatiereCouleur, 30, "FicListeMatiereHintCouleur"},
      {ColMatiereCode, 96, "FicListeMatiereHintCode"},
      {ColMatiereLibelle, 140, "FicListeMatiereHintLibelle"},
      {ColMatiereDiscipline, 96, "FicListeMatiereHintDiscipline"},
      {ColMatiereEffectifParGroupe, 30, "FicListeMatiereHintEffectifParGroupe"},
      {ColMatiereFamille, 96, "FicListeMatiereHintFamille"}};
  // The table is static and keeps the translation keys; the hints are translated in a copy at each
  // call, so they follow the language then in use.
  std::vector<TColonneFicheListe> traduites(std::begin(colonnes), std::end(colonnes));
  for (TColonneFicheListe& c : traduites) c.Aide = TraduireOuCle(c.Aide);
  // The title and creation-row painters find their column by the identifier shown there.
  const auto colonneAffichee = [](TZoKCustomList* liste, int c) {
    // Gives -1 when the list has no named columns. Grid columns count from 0 and displayed ones
    // from 1, hence c + 1.
    auto* chaines = dynamic_cast<TZoKStringList*>(liste);
    return chaines != nullptr ? NumeroColonneMatiere(chaines->GetNomColonneAffichee(c + 1)) : -1;
  };
  TEnregistrementColonnesFicheListe e;
  e.Identifiants = ColonnesMatieres;
  e.PeintreCellule = [this](std::int32_t c) { return PeintreCellule(c); };
  e.Edition = [this](std::int32_t c) { return Rappel(c); };
  e.PeintreTitre = [this, colonneAffichee](TZoKCustomList* liste, int c, int rangee, TListZoKDrawState, TRect& rect) {
    const std::int32_t colonne = colonneAffichee(liste, c);
    // Titles are painted on the first row only. The test above 0 drops unknown columns, which come
    // back as -1 and would be a bad index in PeindreTitre.
    if (rangee == 0 && colonne > 0 && liste->Canevas() != nullptr) PeindreTitre(colonne, *liste->Canevas(), rect);
  };
  e.PeintreCreation = [this, colonneAffichee](TZoKCustomList* liste, int c, int, TListZoKDrawState, TRect& rect) {
    const std::int32_t colonne = colonneAffichee(liste, c);
    if (colonne > 0 && liste->Canevas() != nullptr) PeindreCreation(colonne, liste, *liste->Canevas(), rect);
  };
  (void)EnregistrerColonnesFicheListe(*l, traduites, e);
  // The grid keeps a single sort column, set after the columns are registered.
  l->SetNombreTris(1);
}

void InscrireConversionsListeMatieres() {
  TypeInfosListe& matieres = SelectionsParGenre()[GenreAffichageMatieres];
  // Subjects use the same conversions as courses. No window or base is captured, so registering
  // again from another window writes the same two functions.
  matieres.ElementDeRessource = RessourceVersElementCours;
  matieres.RessourceDElement = ElementVersRessourceCours;
}

}  // namespace brevanor
