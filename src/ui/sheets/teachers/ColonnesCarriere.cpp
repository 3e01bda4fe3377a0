/*
 * Connects the career columns of a teacher list to their titles, cell editors and dialogs.
 * Installer places this object's text services in front of those the list had and hooks the
 * editor, the title painter and the two entry events. A cell edit then goes through Editeur to the
 * shared career functions, which work on Contexte and call back into this object for the
 * selection, messages, choices and refreshes. The callbacks hold raw pointers, so the objects
 * behind them must stay alive while the list can call them.
 */
#include "ui/sheets/teachers/ColonnesCarriere.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/FicheListeProfesseurs.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/sheets/teachers/SelecteurDate.h"

namespace brevanor {

namespace {

constexpr int ccLargeur = 42;

}  // namespace

const std::array<TColonneFicheListe, 11>& ColonnesCarriere() {
  // The table is built on the first call and shared afterwards, so the returned reference stays
  // valid for the rest of the program.
  static const std::array<TColonneFicheListe, 11> colonnes{{
      {ColonneCarriereGrade, ccLargeur, "FicListeVSProfesseurGrade"},
      {ColonneCarriereDateGrade, ccLargeur, "FicListeVSProfesseurDateGrade"},
      {ColonneCarriereEchelon, ccLargeur, "FicListeVSProfesseurEchGrade"},
      {ColonneCarriereDateEchelon, ccLargeur, "FicListeVSProfesseurDateEchelon"},
      {ColonneCarriereModaliteAffectation, ccLargeur, "FicListeVSProfesseurModAffectation"},
      {ColonneCarriereDateAffectation, ccLargeur, "FicListeVSProfesseurDateAffectation"},
      {ColonneCarriereModaliteService, ccLargeur, "FicListeVSProfesseurModService"},
      {ColonneCarriereDateInspection, ccLargeur, "FicListeVSProfesseurDateInspection"},
      {ColonneCarriereFonction, ccLargeur, "FicListeVSProfesseurFonction"},
      {ColonneCarriereNatureSupport, ccLargeur, "FicListeVSProfesseurNatureSupport"},
      {ColonneCarriereSupport, ccLargeur, "FicListeVSProfesseurSupport"},
  }};
  return colonnes;
}

void DefinirGroupesCarriere(TZoKStringList& liste) {
  // A group of 0 means that the column belongs to no merged title and is skipped. The column's
  // number is used as an index into ColonnesProfesseurs, so the two must stay aligned.
  for (const TColonneFicheListe& c : ColonnesCarriere())
    if (const std::uint32_t g = GroupeColonneCarriere(c.Numero))
      liste.DefinirFusion(ColonnesProfesseurs[static_cast<std::size_t>(c.Numero)], g, 0);
}

TPeintreCellule PeintreTitreColonneVS(IContextePeintresListes* contexte, std::uint8_t numeroListe) {
  return [contexte, numeroListe](TZoKCustomList* liste, int colonne, int rang, TListZoKDrawState, TRect& rect) {
    auto* l = dynamic_cast<TZoKStringList*>(liste);
    // Rows 0 and 1 are the header; anything below is left untouched. The cast also rejects a list
    // of another type, and all these exits come before the painter's font is changed.
    if (rang > 1 || l == nullptr || l->Canevas() == nullptr) return;
    // The painter receives columns counted from 0, while this lookup and the merge one count from
    // 1: column 0 is asked for as 1. The catalogue lookup further down takes the number unshifted.
    const TColonneNommee* c = l->ColonneAffichee(colonne + 1);
    if (c == nullptr) return;
    QPainter& p = *l->Canevas();
    // The list's font on both rows (the second is drawn with another font by the list), so
    // that the halves of a cell merged over both rows match.
    const QFont avant = p.font();
    QFont gras = l->font();
    gras.setBold(true);
    p.setFont(gras);
    TRect r = rect;
    const std::uint32_t groupe = l->RectangleCelluleFusionnee(c->Nom, colonne + 1, rang, r);
    // A merged title covers the lines between the cells it spans with the cell's background.
    if (!(r == rect)) p.fillRect(VersQRect(r), p.brush());
    std::string texte;
    // Groups 1 and 2 have fixed titles; any other cell asks the catalogue. With no context or no
    // catalogue entry the text stays empty.
    if (groupe == 1 || groupe == 2) {
      texte = TraduireOuCle(groupe == 1 ? "WinAffVSProfesseurGrade" : "WinAffVSProfesseurAffectation");
    } else if (TLigneCatalogueColonne ligne;
               contexte != nullptr && TrouverTitreColonneListe(*contexte, liste, numeroListe, colonne, ligne)) {
      // Measured with the bold font, since that is the one used for drawing; the regular font
      // would give a smaller width and could let a title through that does not fit.
      const int largeurLong = QFontMetrics(gras).horizontalAdvance(QString::fromStdString(ligne.TitreLong));
      texte = TitreSelonLargeur(ligne.TitreCourt, ligne.TitreLong, largeurLong, r.Largeur());
    }
    DessinerTexteCentreMultiligne(p, r, QString::fromStdString(texte), true);
    // The canvas belongs to the list, so its font is put back for whatever is painted next.
    p.setFont(avant);
  };
}

// The base is read from the list once, here. Contexte keeps a pointer to this object, so a copied
// or moved instance would still have its context calling the first one.
TEditionsCarriereListe::TEditionsCarriereListe(TCustomFicheListeProfesseurs& liste, IServicesColonnesProfesseurs* suivants)
    : Liste(liste), Textes(liste.EtatListe().Genre.GetBase(), suivants) {
  Contexte.Base = liste.EtatListe().Genre.GetBase();
  Contexte.Services = this;
}

void TEditionsCarriereListe::Installer(IContextePeintresListes* titres) {
  // The columns' services the list had answer the other columns.
  TGenreListeProfesseurs& genre = Liste.EtatListe().Genre;
  // The list's present services must be read before the next line replaces them; in the other
  // order Textes would be given itself as successor and forward to itself. Services passed to the
  // constructor take precedence.
  if (Textes.GetSuivants() == nullptr) Textes.DefinirSuivants(genre.ServicesColonnes);
  genre.ServicesColonnes = &Textes;
  Liste.EditeurAutreColonne = [this](std::int32_t colonne) { return Editeur(colonne); };
  Liste.PeintreTitre = PeintreTitreColonneVS(titres, Liste.NumeroListe);
  // The continued entry down a column: set while the list goes on to the next cell, cleared
  // when the entry ends.
  TBVSkinListe& l = *Liste.Liste();
  // The capture copies the handler already in place before the assignment replaces it, so both
  // run. The earlier handler goes first here, and the flag is set after it.
  l.SurContinuerEdition = [this, suivant = l.SurContinuerEdition](QWidget* s, const TListCoord& c,
                                                                  TypeToucheDeValidation t, TListCoord& o) {
    if (suivant) suivant(s, c, t, o);
    Contexte.EtatSaisie().SaisieContinue = true;
  };
  l.SurTerminerEdition = [this, suivant = l.SurTerminerEdition](QWidget* s) {
    Contexte.EtatSaisie().SaisieContinue = false;
    if (suivant) suivant(s);
  };
}

// An empty callback tells the list that the column is not handled here. The echelon is typed in
// the cell itself, whereas the other career columns are passed to EditerCelluleCarriere. The
// lambdas use this object at edit time, long after this call.
TRappelEdition TEditionsCarriereListe::Editeur(std::int32_t colonne) {
  if (!EstColonneCarriere(colonne)) return {};
  if (colonne != ColonneCarriereEchelon)
    return [this, colonne](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation& touche) {
      const TIssueCelluleCarriere issue =
          EditerCelluleCarriere(Contexte, colonne, Liste.ProfesseurDeLigne(r), EstLigneCreation(*l, r));
      continuer = issue.Continuer;
      touche = issue.Continuer ? tvRetour : tvAucune;
    };
  return [this](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
    // Set first so that each early return below ends the continued entry.
    continuer = false;
    const std::uint32_t professeur = Liste.ProfesseurDeLigne(r);
    if (EstLigneCreation(*l, r) || professeur == 0) return;
    QString texte = QString::fromStdString(TexteInitialEchelon(Contexte.Base, professeur));
    if (!EditerCelluleTexte(l, 0, c, r, 2, true, false, ToucheRetourOuTabulation, touche, texte)) return;
    const TContexteKit* k = ContexteKit();
    // FinSaisie is a set of flags, so the Quitte bit is tested alone and others may be set beside
    // it. Without a kit context the entry counts as not left.
    const bool dehors = k != nullptr && (k->FinSaisie & static_cast<std::uint8_t>(TMarqueFinSaisie::Quitte)) != 0;
    continuer = ValiderEchelonCellule(Contexte, professeur, texte.trimmed().toStdString(), dehors).Continuer;
  };
}

std::vector<std::uint32_t> TEditionsCarriereListe::ProfesseursSelectionnes() { return Liste.ProfesseursSelectionnes(); }

bool TEditionsCarriereListe::Question(const std::string& texte, bool afficher) {
  // With afficher false no box is opened and the answer is yes, so callers can use the same test
  // whether or not they want to ask.
  return !afficher || AfficherMessage(true, texte, {}, 1, MDBYes | MDBNo) == mrYes;
}

void TEditionsCarriereListe::Information(const std::string& texte) {
  (void)AfficherMessage(true, texte, {}, 0, MDBOk);
}

std::int32_t TEditionsCarriereListe::ChoisirDansListe(const TChoixListe& choix) {
  const TBVSkinListe* l = Liste.Liste();
  // The choice dialog is anchored to the list's rectangle in screen coordinates. Without a list it
  // gets an empty rectangle and no skin.
  const TRect ancre = l != nullptr ? DepuisQRect(QRect(l->mapToGlobal(QPoint(0, 0)), l->size())) : TRect{};
  return ExecuterChoixListe(choix, ancre, l != nullptr ? l->GetBVSkinData() : nullptr);
}

int TEditionsCarriereListe::SaisirDate(double& date, const std::string& titre, std::uint8_t position) {
  return SaisirDateSurPicker(date, titre, position);
}

void TEditionsCarriereListe::MontrerMotsDePasse(const std::vector<std::pair<std::uint32_t, std::string>>& mots) {
  // A callback that is set replaces the message box entirely. Otherwise each teacher gives one
  // line, the formatted name, a colon and the password.
  if (AffichageMotsDePasse) {
    AffichageMotsDePasse(mots);
    return;
  }
  std::string texte;
  for (const auto& [professeur, mot] : mots)
    texte += TAccesProfesseurs::GetNomFormate(Contexte.Base, professeur, 2) + " : " + mot + "\n";
  Information(texte);
}

void TEditionsCarriereListe::Actualiser(std::uint8_t option) { Liste.Actualiser(option); }
std::int32_t TEditionsCarriereListe::CritereTri() { return Liste.CritereTriProfesseurs(); }
void TEditionsCarriereListe::MarquerTriEnAttente() { Liste.MarquerTriProfesseursEnAttente(); }

}  // namespace brevanor
