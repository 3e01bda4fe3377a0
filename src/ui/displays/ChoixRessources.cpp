/*
 * Fills and runs the resource selection dialog for two uses: choosing resources for a course sheet
 * or one of its controls, and choosing them for a planning. The entry points prepare the dialog
 * first, then install columns whose callbacks keep a pointer to it, then set the row counts and
 * execute it. The painters hold no rows of their own: for each cell they turn the list line into a
 * rank of the session's selection table and read the record there. That table has one current row,
 * which each such lookup moves. Names, occurrence counts and partitions come from the dialog's
 * source and from the base, and the painters accept either being null.
 */
#include "ui/displays/ChoixRessources.h"

#include <QFontMetrics>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "engine/placement/ContexteMoteur.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/people/Salles.h"
#include "model/reference/TypesDispo.h"
#include "model/reference/classparts/Partitions.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Resource kinds as the records carry them. The room kind is also the highest one the entry points
// accept, so it bounds the index into DialogueOuvert.
constexpr std::uint8_t choixSalle = 4, choixPartie = 3;
// TColor keeps blue in the high byte and red in the low one, the reverse of the usual RGB
// notation: 0xFF0000 is blue here. VersQColor makes the conversion for Qt.
constexpr TColor choixBleu = 0xFF0000, choixGris = 0x808080, choixRouge = 0x0000FF, choixVert = 0x008000,
                 choixNoir = 0x000000, choixBlanc = 0xFFFFFF;

QString choixTexte(const std::string& t) { return QString::fromStdString(t); }
QString choixCle(std::string_view cle) { return choixTexte(TraduireOuCle(cle)); }

// The row of a list line: a record, or the title row of a calendar group.
struct TLignePeinte {
  // Null for a title row as well as for a line outside the table; Titre tells the two apart.
  const TypeLigneSelection* Ligne = nullptr;
  bool Titre = false;
  std::uint32_t RangCalendrier = 0;
};

TLignePeinte choixLigne(TFicheSelection& d, TZoKCustomList* l, int ligne) {
  TLignePeinte r;
  TListeSelection& t = d.Session->Liste;
  const auto rang = static_cast<std::uint32_t>(ligne - l->FixedRows() + 1);
  // For a header line the unsigned rank may have wrapped around, so this test comes first and
  // keeps such a rank from reaching the table.
  if (ligne < l->FixedRows() || !t.AllerALigne(rang)) return r;
  r.Ligne = t.Courante();
  if (t.LigneDeArticle() != rang) {
    // A title row falls on the first record of its group.
    r.Titre = true;
    // The record is dropped once its calendar rank is taken. Painters that test Ligne therefore
    // treat a title as having no resource, and it can't be drawn as selected.
    r.RangCalendrier = r.Ligne != nullptr ? r.Ligne->RangCalendrier : 0;
    r.Ligne = nullptr;
  }
  return r;
}

void choixFond(QPainter& p, const TRect& rect, TColor c) { p.fillRect(VersQRect(rect), VersQColor(c)); }

// A text of a cell: alignment 0 left, 1 centred, 2 right.
void choixEcrire(QPainter& p, const TRect& rect, int marge, const QString& texte, int alignement, TColor couleur,
                 bool gras = false, bool italique = false, int taille = 8) {
  QFont f = PoliceKit("Arial", taille);
  f.setBold(gras);
  f.setItalic(italique);
  p.setFont(f);
  p.setPen(VersQColor(couleur));
  const int format =
      (alignement == 2 ? DT_RIGHT : alignement == 1 ? DT_CENTER : 0) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  DessinerTexteCelluleSansFond(p, rect, marge, 0, texte, format);
}

// The base is reached through the session's offer context, and either may be missing. Callers test
// the result and then do without calendar names, partition colours, room groups and capacities.
TNetBase* choixBase(TFicheSelection& d) {
  return d.Session != nullptr && d.Session->ContexteOffre != nullptr ? d.Session->ContexteOffre->Base : nullptr;
}

// The name painters, grouped by calendar or not.
void choixPeindreNom(TFicheSelection& d, TZoKCustomList* l, int ligne, int etat, TRect& rect, bool parCalendrier,
                     std::uint8_t genre) {
  // The early return stands before save, so each save below is matched by the restore at the end.
  // The other painters keep the same order.
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  const TLignePeinte lp = choixLigne(d, l, ligne);
  const bool selectionnee = (etat & gdSelected) != 0 && lp.Ligne != nullptr;
  TNetBase* base = choixBase(d);
  p->save();
  // The background is filled for each line, even one without a record, so a line past the table's
  // end shows as an empty cell.
  choixFond(*p, rect, lp.Titre ? clBtnFace : selectionnee ? l->CouleurSelection() : l->CouleurFond());
  const TypeLigneSelection* r = lp.Ligne;
  ISourceSelection* s = d.Source;
  if (lp.Titre) {
    // The record holds the calendar's rank, while GetNom wants its number, hence the two steps.
    // Without a base or a number, the title is built from an empty name.
    const std::uint32_t calendrier = base != nullptr ? TCalendrier::NumeroDeRang(base, lp.RangCalendrier) : 0;
    const std::string nom = base != nullptr && calendrier != 0 ? TCalendrier::GetNom(base, calendrier) : std::string();
    choixEcrire(*p, rect, 5, choixTexte(TitreCalendrierChoix(genre, nom)), 0, choixNoir, true);
  } else if (r != nullptr && s != nullptr) {
    // A resource is free only when it is both available and selectable. One that is available but
    // not selectable is greyed in the calendar view alone.
    const bool disponible = r->Disponible != 0, libre = disponible && r->Selectionnable != 0;
    // The order of the cases matters: the empty choice is recognised by its number and must be
    // caught before a name is looked up for it, and a partition heading before the test on its
    // kind.
    if (d.AvecVide && r->Numero == s->Vide(r->Genre)) {
      choixEcrire(*p, rect, 5, choixCle(CleAucuneRessource(r->Genre)), 0, selectionnee ? choixBlanc : choixNoir);
    } else if (r->EstPartition != 0) {
      const std::string nom = base != nullptr ? NomLibreDePartition(base, r->Numero) : std::string();
      choixEcrire(*p, rect, 3, choixTexte(TexteEnTetePartition(nom)), 0, choixNoir, false, true);
    } else if (r->Genre == choixPartie) {
      // A square in the colour of the part's partition, then its name.
      TypePartition partition;
      const bool lue = base != nullptr && TPartition::LireArticle(base, s->PartitionDePartie(r->Numero), partition);
      // The 5-pixel square starts 24 pixels in and ends where the text begins, at 29. Grey stands
      // in when the partition can't be read.
      p->fillRect(QRect(rect.Left + 24, rect.Top + 5, 5, 7), VersQColor(lue ? partition.CouleurParties : choixGris));
      TRect texte = rect;
      texte.Left += 29;
      // Selection wins over availability: white on a selected row, otherwise blue for an available
      // part and grey for an unavailable one. Bold is kept for free parts in the calendar view.
      const TColor couleur = selectionnee ? choixBlanc : disponible ? choixBleu : choixGris;
      choixEcrire(*p, texte, 0, choixTexte(TextePartieChoix(s->Nom(choixPartie, r->Numero))), 0, couleur,
                  parCalendrier ? libre : false, true);
    } else {
      std::string nom = s->Nom(r->Genre, r->Numero);
      // A room is followed by its room group's name.
      if (r->Genre == choixSalle && base != nullptr)
        nom = TexteSalleChoix(nom, TAccesSalles::GetNomGroupe(base, r->Numero, false, false));
      // By calendar, a row that isn't free is grey; in the plain view only an unavailable one is.
      // Available but not selectable therefore gives grey in the first and black in the second.
      const bool grise = parCalendrier ? !libre : !disponible;
      TColor couleur = selectionnee ? choixBlanc : choixNoir;
      // The grey test comes after the red one, so a marked room that is also greyed ends up grey.
      if (!selectionnee && r->Genre == choixSalle && r->Marque != 0) couleur = choixRouge;
      if (!selectionnee && grise) couleur = choixGris;
      // By calendar, either half of the bold test holds, so these names are all bold and italics
      // set the greyed ones apart. In the plain view bold and italics go together, on unavailable
      // rows.
      choixEcrire(*p, rect, 5, choixTexte(nom), 0, couleur, grise || (parCalendrier && libre), grise);
    }
    // The plus sign takes the last 20 pixels and is drawn after the name, over the end of a long
    // one.
    if (r->Coche != 0) {
      const TRect plus{rect.Right - 20, rect.Top, rect.Right, rect.Bottom};
      choixEcrire(*p, plus, 0, "+", 1, selectionnee ? choixBlanc : choixNoir, true);
    }
  }
  p->restore();
}

void choixPeindreGroupeOuEffectif(TFicheSelection& d, TZoKCustomList* l, int ligne, int etat, TRect& rect) {
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  const TLignePeinte lp = choixLigne(d, l, ligne);
  const bool selectionnee = (etat & gdSelected) != 0 && lp.Ligne != nullptr;
  p->save();
  choixFond(*p, rect, lp.Titre ? clBtnFace : selectionnee ? l->CouleurSelection() : l->CouleurFond());
  // The empty choice gets a background but no text, since it has neither a group nor a headcount.
  if (const TypeLigneSelection* r = lp.Ligne; r != nullptr && d.Source != nullptr && r->Numero != d.Source->Vide(r->Genre)) {
    const bool plusieurs = d.Source->Simultane(r->Genre, r->Numero) > 1;
    TNetBase* base = choixBase(d);
    // Only rooms bring a capacity; the other kinds pass 0, and CelluleGroupeOuEffectif decides the
    // text from that and from whether the resource has several occurrences.
    const std::uint32_t effectif = r->Genre == choixSalle && base != nullptr ? TAccesSalles::GetCapacite(base, r->Numero) : 0;
    const TCelluleGroupeOuEffectif c = CelluleGroupeOuEffectif(plusieurs, effectif, r->ComparaisonEffectif);
    if (c.Inferieur) choixEcrire(*p, {rect.Left, rect.Top, rect.Left + 10, rect.Bottom}, 0, "<", 1, choixRouge, true);
    choixEcrire(*p, rect, 5, choixTexte(c.Texte), 2, selectionnee ? choixBlanc : choixNoir);
  }
  p->restore();
}

// Only a resource with more than one simultaneous occurrence gets a figure here. With fondListe
// the cell keeps the list's background and black text even on a selected row; both tests on
// fondListe must agree, or white text would fall on the plain background.
void choixPeindreOccurrences(TFicheSelection& d, TZoKCustomList* l, int ligne, int etat, TRect& rect, bool fondListe) {
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  const TLignePeinte lp = choixLigne(d, l, ligne);
  const bool selectionnee = (etat & gdSelected) != 0 && lp.Ligne != nullptr;
  const TypeLigneSelection* r = lp.Ligne;
  const bool plusieurs = r != nullptr && d.Source != nullptr && d.Source->Simultane(r->Genre, r->Numero) > 1;
  p->save();
  choixFond(*p, rect, !plusieurs || fondListe || !selectionnee ? l->CouleurFond() : l->CouleurSelection());
  if (plusieurs)
    choixEcrire(*p, rect, 5, choixTexte(TexteOccurrences(r->Poids, r->PlacesLibres)), 2,
                selectionnee && !fondListe ? choixBlanc : choixNoir);
  p->restore();
}

void choixPeindreCompatibilite(TFicheSelection& d, TZoKCustomList* l, int ligne, int etat, TRect& rect) {
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  const TLignePeinte lp = choixLigne(d, l, ligne);
  const bool selectionnee = (etat & gdSelected) != 0 && lp.Ligne != nullptr;
  p->save();
  choixFond(*p, rect, lp.Titre ? clBtnFace : selectionnee ? l->CouleurSelection() : l->CouleurFond());
  if (lp.Ligne != nullptr) {
    // The mark leaves 5 pixels clear on each side: a cell 30 wide and 17 high gets a rectangle of
    // 20 by 7.
    const TMarqueCompatibilite m = MarqueCompatibilite(lp.Ligne->Conformite);
    if (m != TMarqueCompatibilite::Aucune)
      p->fillRect(QRect(rect.Left + 5, rect.Top + 5, rect.Right - rect.Left - 10, rect.Bottom - rect.Top - 10),
                  VersQColor(m == TMarqueCompatibilite::Verte ? choixVert : choixRouge));
  }
  p->restore();
}

void choixPeindreDiagnostic(TFicheSelection& d, TZoKCustomList* l, int ligne, int etat, TRect& rect) {
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  const TLignePeinte lp = choixLigne(d, l, ligne);
  const bool selectionnee = (etat & gdSelected) != 0 && lp.Ligne != nullptr;
  p->save();
  choixFond(*p, rect, lp.Titre ? clBtnFace : selectionnee ? l->CouleurSelection() : l->CouleurFond());
  if (lp.Ligne != nullptr) {
    const std::uint64_t diagnostics = lp.Ligne->ContraintesEnfreintes;
    // The square's colours come from the application's settings when a context can be reached; the
    // literals in the switch serve otherwise, blue in the high byte as above.
    TContexteApplication* contexte = choixBase(d) != nullptr ? choixBase(d)->Contexte() : nullptr;
    std::optional<TColor> carre;
    switch (CarreDiagnostic(diagnostics)) {
      case TCarreDiagnostic::Rouge: carre = contexte != nullptr ? CouleurTypeDispoRouge(*contexte) : 0x0000FFu; break;
      case TCarreDiagnostic::Orange: carre = contexte != nullptr ? CouleurTypeDispoOrange(*contexte) : 0x00BFFFu; break;
      case TCarreDiagnostic::Vert: carre = contexte != nullptr ? CouleurTypeDispoVert(*contexte) : 0x008000u; break;
      case TCarreDiagnostic::Aucun: break;
    }
    // The square runs from 3 pixels below the top to 1 above the bottom: in a cell from 0 to 17 it
    // is 13 high. An empty optional means no square, and the images still follow.
    if (carre) p->fillRect(QRect(rect.Left + 2, rect.Top + 3, 6, rect.Bottom - 1 - (rect.Top + 3)), VersQColor(*carre));
    // The square covers offsets 2 to 7, so the first image at 9 leaves one pixel between them. The
    // images then advance by 8, whatever their own width.
    int x = rect.Left + 9;
    for (const std::string_view image : ImagesDiagnostic(diagnostics)) {
      p->drawImage(QPoint(x, rect.Top + 1), ImageParNom(std::string(image)));
      x += 8;
    }
  }
  p->restore();
}

// The header painter: column titles in the regular font of height 12, centred.
void choixPeindreEnTete(TZoKCustomList* l, TRect& rect, std::string_view cle) {
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  p->save();
  choixFond(*p, rect, clBtnFace);
  const QString titre = choixCle(cle);
  p->setFont(PoliceEnTeteChoix(titre, rect.Largeur()));
  p->setPen(VersQColor(choixNoir));
  DessinerTexteCelluleSansFond(*p, rect, 0, 0, titre, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  p->restore();
}

// The occurrences edit: the in-place editor on the chosen number, read back in range.
void choixEditerOccurrences(TFicheSelection& d, TZoKCustomList* l, int colonne, int ligne) {
  const TLignePeinte lp = choixLigne(d, l, ligne);
  // Title rows and resources with a single occurrence have no number to edit, so the request ends
  // here without opening an editor.
  if (lp.Ligne == nullptr || d.Source == nullptr || d.Source->Simultane(lp.Ligne->Genre, lp.Ligne->Numero) <= 1) return;
  TypeLigneSelection r = *lp.Ligne;
  QString texte = QString::number(r.Poids);
  TypeToucheDeValidation finale{};
  if (!EditerCelluleTexte(l, 0, colonne, ligne, 4, true, true, {}, finale, texte)) return;
  const std::optional<TSaisieOccurrences> s = SaisirOccurrences(texte.toStdString(), r.PlacesLibres);
  if (!s) {
    // Not a whole number: the conversion's error, the row keeps its number.
    AfficherMessage(true, TraduireOuCle("WinLibreNombreInvalide") + " : " + texte.toStdString(), "", 5, MDBOk);
    return;
  }
  // The message doesn't stop the entry: the number SaisirOccurrences settled on is stored after it
  // is shown. Only text it can't convert leaves the row unchanged.
  if (!s->Message.empty()) AfficherMessage(true, s->Message, s->Titre, 0, MDBOk);
  r.Poids = s->Choisi;
  d.Session->Liste.ModifierCourante(r);
  l->update();
}

// The fallback size keeps the planning dialog placeable when Qt reports no primary screen.
QRect choixEcran() {
  const QScreen* e = QGuiApplication::primaryScreen();
  return e != nullptr ? e->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

// Rebuilds the list's columns from their descriptions. The callbacks copy the values they need,
// because the vector may be a temporary that ends with the call; the dialog is kept by pointer and
// must outlive them.
void InstallerColonnesChoix(TFicheSelection& dialogue, const std::vector<TColonneChoix>& colonnes, std::uint8_t genre,
                            bool enTete, bool compatibilite, std::uint8_t contexteFiche, bool coursPlace) {
  TBVSkinListe* liste = dialogue.ListeSelection;
  liste->SupprimerColonnes();
  // For placed courses the occurrences cell ignores the selection colour, except in modes 1 and 4:
  // placed in mode 3 gives true, placed in mode 4 gives false.
  const bool fondListe = coursPlace && contexteFiche != 1 && contexteFiche != 4;
  TFicheSelection* d = &dialogue;
  for (std::size_t i = 0; i < colonnes.size(); ++i) {
    const TColonneChoix& c = colonnes[i];
    TPeintreCellule peintre;
    switch (c.Peintre) {
      case TPeintreChoix::Nom:
      case TPeintreChoix::NomParCalendrier: {
        const bool parCalendrier = c.Peintre == TPeintreChoix::NomParCalendrier;
        peintre = [d, parCalendrier, genre](TZoKCustomList* l, int, int ligne, TListZoKDrawState e, TRect& r) {
          choixPeindreNom(*d, l, ligne, e, r, parCalendrier, genre);
        };
        break;
      }
      case TPeintreChoix::GroupeOuEffectif:
        peintre = [d](TZoKCustomList* l, int, int ligne, TListZoKDrawState e, TRect& r) {
          choixPeindreGroupeOuEffectif(*d, l, ligne, e, r);
        };
        break;
      case TPeintreChoix::Occurrences:
        peintre = [d, fondListe](TZoKCustomList* l, int, int ligne, TListZoKDrawState e, TRect& r) {
          choixPeindreOccurrences(*d, l, ligne, e, r, fondListe);
        };
        break;
      case TPeintreChoix::Compatibilite:
        peintre = [d](TZoKCustomList* l, int, int ligne, TListZoKDrawState e, TRect& r) {
          choixPeindreCompatibilite(*d, l, ligne, e, r);
        };
        break;
      case TPeintreChoix::Diagnostic:
        peintre = [d](TZoKCustomList* l, int, int ligne, TListZoKDrawState e, TRect& r) {
          choixPeindreDiagnostic(*d, l, ligne, e, r);
        };
        break;
    }
    TRappelEdition edition;
    if (c.EditionOccurrences)
      edition = [d](TZoKCustomList* l, int colonne, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        choixEditerOccurrences(*d, l, colonne, ligne);
      };
    TPeintreCellule titre;
    if (enTete && c.AvecEnTete) {
      // A key set on the column wins; otherwise one is derived from the kind, the column's name
      // and its position. The painter holds its own string and translates it at each drawing.
      const std::string cle = !c.CleEnTete.empty()
                                  ? c.CleEnTete
                                  : std::string(CleEnTeteChoix(genre, c.Nom, static_cast<int>(i), compatibilite));
      titre = [cle](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { choixPeindreEnTete(l, r, cle); };
    }
    liste->AjouterColonne(c.Nom, c.Largeur, {}, edition, peintre, {}, titre);
  }
  // The occurrences column is edited in place; a request on any other cell keeps the
  // dialog's own answer (it validates the selection).
  const auto occurrences = std::find_if(colonnes.begin(), colonnes.end(),
                                        [](const TColonneChoix& c) { return c.EditionOccurrences; });
  if (occurrences == colonnes.end()) return;
  // One column is added per description, in order, so the position in the vector is also the
  // column number in the list: a third entry gives 2.
  const int colonne = static_cast<int>(occurrences - colonnes.begin());
  liste->ListeInterne()->Editable = true;
  liste->SurRequeteModification = [d, colonne](QWidget*, TListCoord cellule) {
    if (cellule.X == colonne) return true;
    // The selection is validated only while the button is enabled, so this route can't go round
    // the state that blocks the button.
    if (d->BoutonValider->isEnabled()) d->BoutonValiderClick();
    return false;
  };
}

// Tries pixel sizes from 12 down and returns the first at which the title fits. In a cell 50 wide
// the text may take 46. Size 7 is accepted even if the title is still too wide, which ends the
// loop for any width, zero included.
QFont PoliceEnTeteChoix(const QString& titre, int largeur) {
  QFont f("Arial");
  f.setBold(false);
  // Two pixels of the cell stay clear on either side.
  for (int taille = 12;; --taille) {
    f.setPixelSize(taille);
    if (taille == 7 || QFontMetrics(f).horizontalAdvance(titre) <= largeur - 4) return f;
  }
}

// Returns 2 for a kind above rooms, before it is used as an index, and otherwise the result of the
// dialog's execution. The sheet examined is the secondary one for a control and the context's own
// in the other case.
int ChoisirRessourceLibre(TFicheSelection& dialogue, TContexteDialoguesCours& contexte, TEtatChoixRessources& etat,
                          const TDemandeChoixLibre& d) {
  if (d.Genre > choixSalle) return 2;
  const TypeFicheCours& secondaire = d.FicheControle != nullptr ? *d.FicheControle : etat.FicheSecondaire;
  const TypeFicheCours& fiche = d.Controle != nullptr ? secondaire : contexte.FicheCours();
  const std::uint8_t mode = contexte.ContexteFicheCours;
  TNetBase* base = contexte.Base;
  // Whether a course is placed and whether the sheet holds a replacement both shape the title or
  // the columns. An element counts as a replacement only with a non-zero number and outside the
  // subjects' list.
  const bool place = AuMoinsUnCoursPlace(base, fiche);
  bool remplacement = false;
  for (const TypeElementFicheCours& e : fiche.Elements)
    remplacement = remplacement || (e.EstRemplacement && e.Numero != 0 && e.Liste != ListeFicheMatieres);

  // The kind's flag stands while the dialog runs; the offered-resource fill reads the
  // module's second record in modes 1, 3 and 4, the course sheet's otherwise.
  const TGardeValeur<bool> ouvert(etat.DialogueOuvert[d.Genre], true);
  // Set before Preparer so that the offer is filled from the right sheet. The guard is a local, so
  // the setting holds until the dialog has returned.
  const TGardeValeur<const TypeFicheCours*> lue(
      dialogue.Session->FicheCreation, mode == 1 || mode == 3 || mode == 4 ? &secondaire : nullptr);
  // The dialog numbers its selections two above the kinds: teachers, 0, pass 2, and rooms, 4, pass
  // 6.
  dialogue.Preparer(static_cast<std::uint8_t>(d.Genre + 2), 0, false, true, false);
  dialogue.SetCaption(choixCle(CleTitreChoixLibre(d.Genre, mode, place)));
  dialogue.BoutonAnnuler->SetCaption(choixCle("WinLibreBoutonFermer"));

  TEntreeChoixLibre e;
  e.Genre = d.Genre;
  e.ContexteFiche = mode;
  e.CoursPlace = place;
  e.Remplacement = remplacement;
  e.ColonneCompatibilite = d.ColonneCompatibilite;
  e.ParCalendrier = dialogue.SelectionParCalendrier();
  e.Diagnostic = dialogue.Diagnostic;
  InstallerColonnesChoix(dialogue, ColonnesChoixLibre(e), d.Genre, true, d.ColonneCompatibilite, mode, place);
  const int enTetes = LignesEnTeteChoixLibre(e.ParCalendrier, e.Diagnostic);
  // Several rows may be chosen for a control, or for the course sheet itself holding one
  // course when the window's flag is clear and the kind is not groups.
  const bool multiple = d.Controle != nullptr || (!d.SelectionUnique && fiche.Cours.GetNombreElements() == 1 && d.Genre != 1);
  dialogue.ListeSelection->SetZoKOptions(multiple ? TZoKOptions(AvecMultiSelec | AvecModification) : TZoKOptions(AvecModification));
  // The count becomes the number of list lines by calendar, since group titles take ranks of their
  // own: 5 records under 2 titles need 7 lines. An empty selection stays at 0 and leaves only the
  // header rows.
  std::uint32_t lignes = dialogue.NombreElementsSelectionnes();
  if (e.ParCalendrier && lignes != 0) lignes = dialogue.NombreLignesListe();
  dialogue.Session->Etat.PlacerPresDuRectangle = true;
  QWidget* reference = d.Controle != nullptr ? d.Controle : d.FenetreFicheCours;
  TRect rectangle{};
  if (reference != nullptr) {
    // The rectangle is in screen coordinates, as left, top, right, bottom: a control of 300 by 40
    // at (100, 200) gives 100, 200, 400, 240. Without a reference widget it stays all zeros.
    const QPoint o = reference->mapToGlobal(QPoint(0, 0));
    rectangle = {o.x(), o.y(), o.x() + reference->width(), o.y() + reference->height()};
  }
  // The header rows stay fixed above the rows (the execution keeps the row count given).
  dialogue.ListeSelection->SetRowCount(static_cast<int>(lignes) + enTetes);
  dialogue.ListeSelection->SetFixedRows(enTetes);
  return dialogue.Executer(rectangle, lignes + static_cast<std::uint32_t>(enTetes), d.Validation, {}, false, 0);
}

// The planning variant reads no course sheet: it installs its columns without headers, for no
// placed course, and uses the default title and closing label when the given keys are empty.
int ChoisirRessourcesPlanning(TFicheSelection& dialogue, TEtatChoixRessources& etat, std::uint8_t genre, bool multiple,
                              std::function<bool()> validation, const TLibellesChoix& libelles) {
  if (genre > choixSalle) return 2;
  const TGardeValeur<bool> ouvert(etat.DialogueOuvert[genre], true);
  dialogue.Preparer(static_cast<std::uint8_t>(genre + 2), 0, false, false, false);
  dialogue.hide();
  dialogue.SetCaption(choixCle(libelles.CleTitre.empty() ? CleTitreChoixPlanning(genre) : libelles.CleTitre));
  dialogue.BoutonAnnuler->SetCaption(choixCle(libelles.CleFermer.empty() ? "WinLibreBoutonFermer" : libelles.CleFermer));
  InstallerColonnesChoix(dialogue, ColonnesChoixPlanning(genre), genre, false, false, 0, false);
  dialogue.ListeSelection->SetZoKOptions(multiple ? TZoKOptions(AvecMultiSelec | AvecModification) : TZoKOptions(AvecModification));
  dialogue.Session->Etat.PlacerPresDuRectangle = true;
  const QRect e = choixEcran();
  dialogue.ListeSelection->SetFixedRows(0);
  // QRect's right and bottom are the last pixels inside, so 1 is added to get the outer edges: a
  // screen 1920 wide from 0 has right 1919 and gives 1920.
  return dialogue.Executer({e.left(), e.top(), e.right() + 1, e.bottom() + 1}, dialogue.NombreElementsSelectionnes(),
                           std::move(validation), {}, false, 0);
}

// Builds a dialog for this one call and returns the chosen pairs of kind and number. No value
// means a null base or a result other than 1; an empty vector means a validated choice without a
// usable row.
std::optional<std::vector<std::pair<std::uint8_t, std::uint32_t>>> ChoisirRessourcesPlanningDeBase(
    TNetBase* base, TEtatChoixRessources& etat, std::uint8_t genre, const TLibellesChoix& libelles) {
  if (base == nullptr) return std::nullopt;
  // Session and source are declared before the dialog that uses them, so they are destroyed after
  // it.
  TSessionSelection session;
  TSourceSelectionBase source(base);
  std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, source));
  f->hide();
  TFicheSelection* dialogue = f.get();
  std::vector<std::pair<std::uint8_t, std::uint32_t>> choisies;
  // The rows picked, read while the dialog still shows.
  const auto valider = [dialogue, &choisies] {
    TListeSelection& table = dialogue->Session->Liste;
    // Selected lines are counted from 1, hence the inclusive bound.
    for (int i = 1; i <= dialogue->ListeSelection->NombreLignesSelectionnees(); ++i) {
      const std::uint32_t ligne = dialogue->ListeSelection->LigneSelectionnee(i);
      // A line whose record sits on another line is a group title; taking it would add the group's
      // first resource, which the user didn't pick.
      if (!table.AllerALigne(ligne) || table.LigneDeArticle() != ligne) continue;
      const TypeLigneSelection* l = table.Courante();
      // Partition headings and the number 0 name no resource to return.
      if (l == nullptr || l->EstPartition != 0 || l->Numero == 0) continue;
      // The kind is taken from the row, not from the one requested, so parts listed among other
      // resources keep their own.
      choisies.emplace_back(l->Genre, l->Numero);
    }
    return true;
  };
  if (ChoisirRessourcesPlanning(*f, etat, genre, true, valider, libelles) != 1) return std::nullopt;
  return choisies;
}

}  // namespace brevanor
