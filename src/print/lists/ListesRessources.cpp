/*
 * Draws a resource list from a table of rows and runs the print around it. ImprimerListeRessources
 * fills the table, lends it to the printable and starts the report. DefinirColonnes turns the
 * organiser's column order into drawing closures. AllerALigne then picks the current row, which
 * the data closures read when they draw. The printable holds bare pointers to the table and the
 * row, so they are valid only during a run, and a small scope object clears them at its end.
 */
#include "print/lists/ListesRessources.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableListeRessources, TImprimableOldListe)

std::string CouperTexteListe(std::string_view texte, std::uint16_t n) { return platform::PremiersCaracteres(texte, n); }

// The current row points into the previous table, so it is dropped together with it; AllerALigne
// must run before a data cell draws again.
void TImprimableListeRessources::SetLignes(const std::vector<TLigneListeRessource>* lignes) {
  Lignes = lignes;
  Courante = nullptr;
}

// Definies is rebuilt in step with the closures: entry k is the table index of the k-th column
// added. An identifier that no entry of Formes carries adds no column and no width.
void TImprimableListeRessources::DefinirColonnes() {
  Definies.clear();
  const std::int32_t n = Liste.NombreColonnesDansZone();
  for (std::int32_t p = 0; p < n; ++p) {
    const std::string id = Liste.NomColonneALaPosition(p);
    // The pair merges only when its two columns are neighbours, so the last position is not
    // tested. With the order A, Premiere, Seconde, B, positions 1 and 2 become one column and the
    // loop resumes at B; with B between them, both go through the ordinary path.
    if (Fusion && p + 1 < n) {
      const std::string suivante = Liste.NomColonneALaPosition(p + 1);
      if ((id == Fusion->Premiere && suivante == Fusion->Seconde) ||
          (id == Fusion->Seconde && suivante == Fusion->Premiere)) {
        const std::size_t f = Fusion->Forme;
        Definies.push_back(f);
        AjouterColonneDessin(
            [this, f](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r,
                      TCanevasImp& c) {
              if (titre && ligne == 0)
                DessinerEnTeteColonne(f, r, c);
              else if (donnee && Courante != nullptr)
                DessinerCelluleTexte(f, ligne, r, c);
            },
            Liste.LargeurZoneColonne(id) + Liste.LargeurZoneColonne(suivante));
        // Steps over the second column of the pair, whose width is already counted.
        ++p;
        continue;
      }
    }
    if (ColonneImprimee && !ColonneImprimee(id)) continue;
    for (std::size_t f = 0; f < Formes.size(); ++f) {
      if (id != Formes[f].Identifiant) continue;
      Definies.push_back(f);
      AjouterColonneDessin(
          [this, f](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
            if (titre && ligne == 0)
              DessinerEnTeteColonne(f, r, c);
            else if (donnee && Courante != nullptr)
              DessinerCelluleTexte(f, ligne, r, c);
          },
          Liste.LargeurZoneColonne(id));
      break;
    }
  }
}

// Rows are numbered from 1, so row 1 is element 0. Zero, a number past the end or a missing table
// leaves no current row, and the data closures then draw nothing.
void TImprimableListeRessources::AllerALigne(std::int32_t n) {
  Courante = Lignes != nullptr && n >= 1 && static_cast<std::size_t>(n) <= Lignes->size() ? &(*Lignes)[n - 1] : nullptr;
}

// With 40 rows a page, page 3 starts at index 80. No resource comes back before a page has been
// measured, past the last row, or when that row's GenreImp is negative.
std::optional<TRessourceImp> TImprimableListeRessources::RessourceDeLaPage(std::int32_t page) const {
  if (Lignes == nullptr || LignesParPage <= 0 || page < 1) return std::nullopt;
  const std::size_t i = static_cast<std::size_t>(LignesParPage) * static_cast<std::size_t>(page - 1);
  if (i >= Lignes->size() || (*Lignes)[i].GenreImp < 0) return std::nullopt;
  return TRessourceImp{(*Lignes)[i].Ressource, static_cast<std::uint8_t>((*Lignes)[i].GenreImp)};
}

std::string TImprimableListeRessources::GetNomDocument(std::int32_t page, bool& nouveau) {
  return NomDocumentDePage(Noms, page, nouveau, [this](std::int32_t p) { return RessourceDeLaPage(p); });
}

std::int32_t TImprimableListeRessources::PremiereLigneDuBloc() {
  return Sources.Nombre() > 0 ? OldListe().LigneCourante + 1 : 1;
}

void TImprimableListeRessources::Encadrer(TCanevasImp& c, const TRect& r) {
  DessinerBordures(c, r, clBlack, BordureHaut | BordureDroite | BordureBas | BordureGauche);
}

void TImprimableListeRessources::DessinerMarque(const TRect& r, TCanevasImp& c, std::string_view image) {
  // The smaller side keeps the square inside the cell. In a cell 30 wide and 18 high the side is
  // 18 and the left margin (30 - 18) / 2 = 6.
  const std::int32_t cote = std::min(r.Hauteur(), r.Largeur());
  const std::int32_t gauche = r.Left + (r.Largeur() - cote) / 2;
  const TRect carre{gauche, r.Top, gauche + cote, r.Top + cote};
  if (EstNoirEtBlanc()) {
    AppliquerPolice(c, clBlack, 0);
    DessinerTexte(c, carre, "", false, DT_CENTER | DT_VCENTER, "X");
  } else if (const IImageImp* i = Image ? Image(image) : nullptr) {
    DessinerImage(c, carre, clWhite, false, i);
  }
}

void TImprimableListeRessources::DessinerEnTeteColonne(std::size_t forme, const TRect& r, TCanevasImp& c) {
  const TFormeColonneListe& f = Formes.at(forme);
  DessinerFond(c, r, true, clSilver);
  // The font is set before the caption is measured below, so the width test applies to the bold
  // text that gets drawn.
  AppliquerPolice(c, clBlack, StyleGras);
  std::string titre;
  std::uint32_t numero = 0;
  TLigneCatalogueColonne ligne;
  if (TrouverColonneImprimee(Catalogue, Mode, NumeroListe, f.Identifiant, numero)) ligne = Catalogue.Lire(numero);
  if (std::optional<std::string> propre = TitreColonne ? TitreColonne(f.Identifiant, ligne) : std::nullopt) {
    titre = std::move(*propre);
  } else {
    // The long caption needs a margin of one "i" on both sides. With a cell of 100 and an "i" of
    // 4, it is kept up to a width of 92; beyond that the short one is used.
    titre = c.LargeurTexte(ligne.TitreLong) <= r.Largeur() - 2 * c.LargeurTexte("i") ? ligne.TitreLong
                                                                                       : ligne.TitreCourt;
    if (TitreColonneMesure)
      if (std::optional<std::string> mesure = TitreColonneMesure(f.Identifiant, ligne, r.Largeur(), c))
        titre = std::move(*mesure);
  }
  DessinerTexte(c, r, ".", true, DT_CENTER | DT_VCENTER, titre);
  Encadrer(c, r);
}

// Courante is dereferenced without a test, so callers check it first, as the closures do. A row
// with Etendue 0 returns before the background and the frame, leaving intact what the spanning row
// drew there.
void TImprimableListeRessources::DessinerCelluleTexte(std::size_t forme, std::int32_t ligne, const TRect& cellule,
                                                      TCanevasImp& c) {
  const TFormeColonneListe& f = Formes.at(forme);
  if (Courante->Etendue <= 0) return;
  TRect r = cellule;
  // A row of Etendue 3 drawn on page row 5 covers page rows 5 to 7.
  if (Courante->Etendue > 1) EtendueLignes(r, ligne, ligne + Courante->Etendue - 1);
  DessinerFond(c, r, true, clWhite);
  AppliquerPolice(c, Courante->Couleur, Courante->Style);
  if (f.Special != nullptr) {
    f.Special(*this, *Courante, r, c);
  } else {
    const std::uint32_t horizontal = f.Alignement == TAlignementImpression::Droite   ? DT_RIGHT
                                     : f.Alignement == TAlignementImpression::Centre ? DT_CENTER
                                                                                     : 0;
    // At the top: on the span's first line, centred in it.
    TRect zone = r;
    if (TexteEnHaut && Courante->Etendue > 1) zone.Bottom = zone.Top + r.Hauteur() / Courante->Etendue;
    // A row holding fewer texts than the table has columns gets an empty cell here instead of a
    // read past its end.
    DessinerTexte(c, zone, ".", true, horizontal | DT_VCENTER,
                  forme < Courante->Textes.size() ? std::string_view(Courante->Textes[forme]) : std::string_view());
  }
  // The frame comes last, so neither the background nor a special cell's drawing covers it.
  Encadrer(c, r);
}

namespace {

// What a run borrows, given back on every path.
class TPorteeExecutionListe {
 public:
  // The title is copied here, before the run alters it, so this object must be built before any
  // change to the options.
  TPorteeExecutionListe(TRapportOldListeZOK& rapport, TImprimableListeRessources& imprimable)
      : Rapport(rapport), Imprimable(imprimable), Titre(rapport.GetOptionsListe().Titre) {}
  ~TPorteeExecutionListe() {
    Rapport.GetOptionsListe().Titre = Titre;
    Imprimable.SetLignes(nullptr);
    // Patience is set only once DebuterTraitement has returned, so a wait that failed to open is
    // not closed.
    if (Patience) Rapport.TerminerTraitement();
  }
  TPorteeExecutionListe(const TPorteeExecutionListe&) = delete;
  TPorteeExecutionListe& operator=(const TPorteeExecutionListe&) = delete;
  bool Patience = false;

 private:
  TRapportOldListeZOK& Rapport;
  TImprimableListeRessources& Imprimable;
  std::string Titre;
};

}  // namespace

bool ImprimerListeRessources(TRapportOldListeZOK& rapport, TImprimableListeRessources& imprimable,
                             const TDemandeListeRessource& demande,
                             const std::function<std::vector<TLigneListeRessource>()>& remplir) {
  std::vector<TLigneListeRessource> lignes;  // the run's table, freed when the run ends
  // Declared after lignes, hence destroyed before it: the printable lets go of the table while the
  // table still exists, even when an exception leaves the function.
  TPorteeExecutionListe portee(rapport, imprimable);
  rapport.DebuterTraitement();
  portee.Patience = true;
  if (demande.PeriodeDansLeTitre) {
    TOptionsImprimableListe& o = rapport.GetOptionsListe();
    o.Titre = TOutilsListe::TitreAvecPeriode(o.Titre, demande.Periode);
  }
  if (demande.ComplementTitre) rapport.GetOptionsListe().Titre += " " + *demande.ComplementTitre;
  if (demande.Paginer) {
    // The page is measured before remplir runs, because a callback that lays rows out on pages
    // needs LignesParPage.
    rapport.CalculerEspaceColonnes();
    imprimable.LignesParPage = imprimable.GetOptionsOldListe().NombreLignesParPage;
  }
  lignes = remplir();
  imprimable.SetLignes(&lignes);
  return rapport.ImprimerLignes(static_cast<std::int32_t>(lignes.size()), demande.Apercu);
}


// The tests go from the base to its context, its calendars and then the period itself, so the name
// is read only for a period that exists.
std::optional<TPeriodeTitreImp> PeriodeTitreListe(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr || TCalendrier::Nombre(base) == 0) return std::nullopt;
  const std::uint32_t periode = DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante;
  if (!TPeriode::Existe(base, periode)) return std::nullopt;
  return TPeriodeTitreImp{TPeriode::EstAnneeComplete(base, periode), TPeriode::GetNom(base, periode)};
}

bool PlusieursPeriodesListe(TNetBase* base) { return base != nullptr && TPeriode::Nombre(base) > 1; }

std::string IContenuListeRessource::TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) {
  return TexteRefusListe(d, base);
}

// An empty text means the dialog opens: the declaration has no key or no rule, or the rule finds
// something to print.
std::string TexteRefusListe(const TDeclarationListeRessource& d, TNetBase* base) {
  if (d.CleRefus == nullptr || d.RienAImprimer == nullptr || !d.RienAImprimer(base)) return {};
  return TraduireOuCle(d.CleRefus);
}

}  // namespace brevanor
