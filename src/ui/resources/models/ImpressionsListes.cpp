/*
 * Turns the subjects or teachers picked by a data choice into numbered rows of cut texts, then
 * draws them column by column on a print surface. A dialog prepares the catalogue's columns, has
 * the manager show them, and at print time fixes the column layout before it fills the rows and
 * runs the report. Rows and layout are tied together by the index in the constant column table: a
 * row holds one text per table entry, and each laid-out column keeps that index. Print sort
 * settings and the column catalogue live in the shared list context, so the column services read
 * and change them in place.
 */
#include "ui/resources/models/ImpressionsListes.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Matieres.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"
#include "ui/resources/models/ColonnesProfesseurs.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {

using enum TCelluleImpression;
using enum TAlignementImpression;

// The identifiers must match both the names compared in LignesImpressionMatieres and those the
// column list returns. An entry whose identifier is not handled there prints an empty text.
const std::array<TColonneImpression, 6> ColonnesImpressionMatieres{{
    {"ColMatiereCouleur", Couleur, Gauche, 0},
    {"ColMatiereCode", Texte, Gauche, 6},
    {"ColMatiereLibelle", Texte, Gauche, 30},
    {"ColMatiereDiscipline", Texte, Gauche, 8},
    {"ColMatiereEffectifParGroupe", Texte, Droite, 6},
    {"ColMatiereFamille", Famille, Gauche, 30},
}};

// No entry here is a colour cell, so black and white removes no teacher column in DefinirColonnes.
// The text of every entry, the family included, comes from TexteColonneProfesseur through the
// identifier's column number.
const std::array<TColonneImpression, 13> ColonnesImpressionProfesseurs{{
    {"ColProfCiv", Texte, Gauche, 5},
    {"ColProfNom", Texte, Gauche, 40},
    {"ColProfPrenom", Texte, Gauche, 40},
    {"ColProfFamille", Famille, Gauche, 30},
    {"ColProfAbreviation", Texte, Gauche, 5},
    {"ColProfApp", Texte, Droite, 15},
    {"ColProfQuotiteAnnuelle", Texte, Droite, 15},
    {"ColProfAHE", Texte, Droite, 15},
    {"ColProfDecharge", Texte, Droite, 15},
    {"ColProfDisci", Texte, Gauche, 30},
    {"ColProfSta", Texte, Gauche, 15},
    {"ColProfMatierePref", Texte, Gauche, 30},
    {"ColProfDemiPension", Texte, Gauche, 255},
}};

namespace {

std::string coupe(std::string_view texte, const TColonneImpression& c) { return platform::PremiersCaracteres(texte, c.Longueur); }

// Copies number and record in the order of the given index. The callback answers false so that the
// pass goes on to the next record; TexteRienAImprimerMatieres answers true to end its pass early.
bool tableMatieres(TNetBase* base, std::int32_t index, std::vector<std::pair<std::uint32_t, TypeMatiere>>& sortie) {
  return TMatiere::PourChaque(base, index, [&](std::uint32_t m, const TypeMatiere& a) {
    sortie.emplace_back(m, a);
    return false;
  });
}

}  // namespace

std::vector<std::uint32_t> MatieresAImprimer(TNetBase* base, IServicesImpressionMatieres& services,
                                             std::int32_t choix) {
  // The records must be read between this call and the one that restores the screen sort, since
  // both passes below rely on the order the print sort leaves. A new branch must not return before
  // that second call.
  services.TrierMatieres(true);
  std::vector<std::pair<std::uint32_t, TypeMatiere>> matieres;
  std::vector<std::uint32_t> r;
  if (choix == ChoixSelection || choix == ChoixExtraction) {
    std::vector<std::uint32_t> selection = services.Selection();
    // Sorted only for the binary search; the printed order comes from the pass over the list. A
    // selection of {9, 4} becomes {4, 9}, and if the list order is 9, 7, 4 the result is 9, 4.
    std::sort(selection.begin(), selection.end());
    (void)tableMatieres(base, 7, matieres);  // the list order
    for (const auto& [m, a] : matieres) {
      // Applies to both choices: a selected subject that is not extracted is left out of the
      // print.
      if (a.EstExtraite == 0) continue;
      if (choix == ChoixExtraction || std::binary_search(selection.begin(), selection.end(), m)) r.push_back(m);
    }
  } else if (choix == ChoixTous) {
    (void)tableMatieres(base, 6, matieres);  // the sort values
    // The extraction is ignored here, so subjects hidden from the list by it are printed as well.
    for (const auto& [m, a] : matieres)
      if (!TMatiere::EstVide(a)) r.push_back(m);
  } else if (const std::uint32_t m = services.MatiereCourante(); TMatiere::Existe(base, m)) {
    // Reached for any choice other than the three constants. When the current subject does not
    // exist the result stays empty.
    r.push_back(m);
  }
  services.TrierMatieres(false);
  return r;
}

std::vector<TLigneImpression> LignesImpressionMatieres(TNetBase* base, IServicesImpressionMatieres& services,
                                                       const std::vector<std::uint32_t>& matieres) {
  // Stays null without a context or without a discipline service; the discipline column is then
  // printed empty.
  IDisciplinesMatieres* disciplines =
      base->Contexte() != nullptr ? ServicesMatieres(*base->Contexte(), base->GetNumero()).Disciplines : nullptr;
  std::vector<TLigneImpression> lignes;
  for (std::uint32_t m : matieres) {
    TypeMatiere a;
    if (!TMatiere::Lire(base, m, a)) continue;
    TLigneImpression l;
    // Counted from the rows already kept, not from the input, so a subject that cannot be read
    // leaves no gap: for 5, 8, 9 with 8 unreadable, the rows of 5 and 9 are numbered 1 and 2.
    l.Numero = static_cast<std::uint32_t>(lignes.size() + 1);
    l.Ressource = m;
    l.Couleur = a.CouleurMatiere;
    for (const TColonneImpression& c : ColonnesImpressionMatieres) {
      const std::string_view id = c.Identifiant;
      std::string t;
      if (id == "ColMatiereCode")
        t = TMatiere::GetCode(base, m);
      else if (id == "ColMatiereLibelle")
        t = TMatiere::LibelleDe(base, m);
      else if (id == "ColMatiereDiscipline")
        t = disciplines != nullptr ? disciplines->CodeEtLibelle(a.Discipline) : std::string();
      else if (id == "ColMatiereEffectifParGroupe")
        t = a.EffectifParGroupe == 0 ? "-" : std::to_string(a.EffectifParGroupe);
      else if (id == "ColMatiereFamille")
        t = services.NomFamille(m);
      // Pushed for every column, the colour one included with its empty text, so that Textes[i]
      // always belongs to entry i of the column table. DessinerCellule depends on this.
      l.Textes.push_back(coupe(t, c));
    }
    lignes.push_back(std::move(l));
  }
  return lignes;
}

std::vector<std::uint32_t> ProfesseursAImprimer(TGenreListeProfesseurs& genre, std::uint8_t colonneTri,
                                                std::int32_t choix) {
  // Any choice other than selection or extraction falls back to all teachers, whereas the subject
  // print takes the current subject for an unknown choice.
  const std::uint8_t source = choix == ChoixSelection ? SourceSelection
                              : choix == ChoixExtraction ? SourceExtraits
                                                         : SourceTous;
  TContenuListe contenu(genre);
  contenu.Remplir(colonneTri, source);
  return contenu.RessourcesTriees();
}

std::vector<TLigneImpression> LignesImpressionProfesseurs(TNetBase* base, IServicesColonnesProfesseurs* services,
                                                          const std::vector<std::uint32_t>& professeurs) {
  std::vector<TLigneImpression> lignes;
  // Every number given yields a row, without the existence check the subject rows make, so the row
  // count equals the size of the input.
  for (std::uint32_t p : professeurs) {
    TLigneColonnesProfesseurs lc;
    lc.Base = base;
    lc.Professeur = p;
    lc.Services = services;
    TLigneImpression l;
    l.Numero = static_cast<std::uint32_t>(lignes.size() + 1);
    l.Ressource = p;
    for (const TColonneImpression& c : ColonnesImpressionProfesseurs)
      l.Textes.push_back(coupe(TexteColonneProfesseur(lc, NumeroColonneProfesseur(c.Identifiant)), c));
    lignes.push_back(std::move(l));
  }
  return lignes;
}

std::vector<std::uint32_t> ProfesseursAImprimerTriImpression(TGenreListeProfesseurs& genre,
                                                             IServicesColonnesImprimees& colonnes, std::int32_t choix) {
  const std::int32_t tri = colonnes.ColonneTriImpression(ListeImpProfesseurs, 1);
  // The range is tested before narrowing to a byte: 300 would otherwise become column 44. Zero,
  // which the services answer for a missing setting, also leads to the name column.
  const std::uint8_t colonne = tri > 0 && tri < 256 ? static_cast<std::uint8_t>(tri) : ColonneTriNomProfesseurs;
  return ProfesseursAImprimer(genre, colonne, choix);
}

std::vector<TLigneImpression> TContenuImpressionProfesseurs::Lignes(std::int32_t choix) {
  return LignesImpressionProfesseurs(Genre.GetBase(), Services,
                                     ProfesseursAImprimerTriImpression(Genre, ServicesColonnes, choix));
}

std::string TexteRienAImprimerMatieres(TNetBase* base) {
  bool autre = false;
  (void)TMatiere::PourChaque(base, 0, [&](std::uint32_t, const TypeMatiere& a) {
    // A plain assignment is enough because the pass stops at the first subject that is not empty.
    // A table without any record leaves the flag false and gives the nothing-to-print text.
    autre = !TMatiere::EstVide(a);
    return autre;
  });
  return autre ? std::string() : TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

std::string TexteRienAImprimerProfesseurs(TNetBase* base) {
  // Three entries are therefore the smallest number for which the text is empty and there is
  // something to print.
  return TAccesProfesseurs::Nombre(base) <= 2 ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}

namespace {

// The placeholder entry of a kind's column table is no column: never offered nor printed.
void retirerColonneBidon(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste, const char* bidon) {
  (void)ModifierOptionColonneImprimee(catalogue, mode, liste, bidon, BitColonnePeutEtreAffichee | BitColonneAffichee,
                                      false);  // a catalogue without the row has nothing to hide
}

}  // namespace

// For the colour only the "may be shown" bit is passed, not the "shown" bit, so switching to black
// and white and back does not itself touch whether the column was chosen.
void PreparerColonnesImpressionMatieres(ICatalogueColonnes& catalogue, std::uint8_t mode, bool noirEtBlanc) {
  retirerColonneBidon(catalogue, mode, ListeImpMatieres, "ColMatiereBidon");
  (void)ModifierOptionColonneImprimee(catalogue, mode, ListeImpMatieres, "ColMatiereCouleur",
                                      BitColonnePeutEtreAffichee, !noirEtBlanc);
}

void PreparerColonnesImpressionProfesseurs(ICatalogueColonnes& catalogue, std::uint8_t mode, bool demiPension) {
  retirerColonneBidon(catalogue, mode, ListeImpProfesseurs, "ColProfBidon");
  // With half-board the column is only offered, its "shown" bit being left alone; without it both
  // bits are cleared, so a column shown earlier cannot remain in the print.
  if (demiPension)
    (void)ModifierOptionColonneImprimee(catalogue, mode, ListeImpProfesseurs, "ColProfDemiPension",
                                        BitColonnePeutEtreAffichee, true);
  else
    (void)ModifierOptionColonneImprimee(catalogue, mode, ListeImpProfesseurs, "ColProfDemiPension",
                                        BitColonnePeutEtreAffichee | BitColonneAffichee, false);
}

// ---- The printable

std::string RaccourcirAvecPoint(std::string_view texte, std::int32_t largeur,
                                const std::function<std::int32_t(std::string_view)>& mesure) {
  // A text that fits gets no point. With one unit per character and a width of 3, "Maths" is tried
  // as "Maths.", "Math.", "Mat." and then returned as "Ma.".
  if (mesure(texte) <= largeur) return std::string(texte);
  std::size_t n = texte.size();
  while (true) {
    const std::string essai = std::string(texte.substr(0, n)) + ".";
    if (mesure(essai) <= largeur) return essai;
    // At this point "." alone has just been measured and found too wide, so nothing can be drawn.
    if (n == 0) return {};
    // After the decrement texte[n] is the first byte cut off. While it is a UTF-8 continuation
    // byte the cut would split a character, so it moves back to the lead byte: "Zoé" has 4 bytes,
    // n goes 4, 3, 2, and the next try is "Zo.".
    --n;
    while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) --n;  // a whole character
  }
}

TRect CarreCentre(const TRect& r) {
  // The side is truncated to a whole number, as are the halved margins. For a 40 by 20 rectangle
  // at (0, 0) the side is 17 (from 17.5), the margins 11 and 1, and the square runs from (11, 1)
  // to (28, 18).
  const int cote = static_cast<int>(std::min(r.Largeur(), r.Hauteur()) * 0.875);
  const int x = r.Left + (r.Largeur() - cote) / 2, y = r.Top + (r.Hauteur() - cote) / 2;
  return {x, y, x + cote, y + cote};
}

void TTableImpressionListe::DefinirColonnes(IListeParametrable& liste, bool noirEtBlanc) {
  // Emptied first because each print lays the columns out again from the list's present state.
  Definies.clear();
  const auto& colonnes = Colonnes;
  const std::int32_t n = liste.NombreColonnesDansZone();
  for (std::int32_t p = 0; p < n; ++p) {
    const std::string id = liste.NomColonneALaPosition(p);
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      if (id != colonnes[i].Identifiant) continue;
      // Leaves the inner loop before the push, which drops the column from the layout. An
      // identifier found nowhere in the table is dropped in the same way.
      if (colonnes[i].Cellule == Couleur && noirEtBlanc) break;
      // Keeps the index in the print's table, not the position on the page: a list showing the
      // label and then the code gives the indexes 2 and 1.
      Definies.push_back({i, liste.LargeurZoneColonne(id)});
      break;
    }
  }
}

bool TTableImpressionListe::AllerALigne(std::uint32_t n) {
  // Testing n >= 1 first keeps n - 1 from wrapping round on 0. Courante points into Lignes, so it
  // holds only while Lignes is unchanged, and a row must be selected again after a refill.
  Courante = n >= 1 && n <= Lignes.size() ? &Lignes[n - 1] : nullptr;
  return Courante != nullptr;
}

namespace {
constexpr TColor clArgent = 0xC0C0C0, clNoir = 0x000000, clBlanc = 0xFFFFFF;
}

void TTableImpressionListe::DessinerEntete(std::size_t colonne, const TRect& r, ISurfaceImpression& surface) {
  // The parameter is a position in Definies, not in the column table; at() throws
  // std::out_of_range for a position that was not laid out.
  const TColonneImpression& c = Colonnes[Definies.at(colonne).Index];
  surface.DessinerFond(r, clArgent);
  surface.DessinerBordures(r, clNoir);
  if (c.Cellule == Couleur) {
    surface.DessinerImage(CarreCentre(r), "PaletteDesCouleurs");
    return;
  }
  std::string titre;
  if (c.Cellule == Famille) {
    titre = TitreFamille.empty() ? TraduireOuCle("WinAffFamilleFamille") : TitreFamille;
  } else {
    std::uint32_t numero = 0;
    if (TrouverColonneImprimee(Catalogue, Mode, Liste, c.Identifiant, numero)) {
      const TLigneCatalogueColonne l = Catalogue.Lire(numero);
      titre = l.TitreLong;
      // The long title needs a margin of one bold "i" on each side. In a width of 60 with an "i"
      // of 3 it may take up to 54; at 55 the short title is used, which is not measured here. A
      // column absent from the catalogue keeps an empty caption.
      if (r.Largeur() - 2 * surface.LargeurTexte("i", true) < surface.LargeurTexte(l.TitreLong, true))
        titre = l.TitreCourt;
    }
  }
  surface.DessinerTexte(r, titre, Centre, true, clNoir);
}

void TTableImpressionListe::DessinerCellule(std::size_t colonne, const TRect& r, ISurfaceImpression& surface) {
  // Without a selected row nothing is drawn, not even the background or the borders.
  if (Courante == nullptr) return;
  const std::size_t i = Definies.at(colonne).Index;
  const TColonneImpression& c = Colonnes[i];
  if (c.Cellule == Couleur) {
    surface.DessinerFond(r, Courante->Couleur);
    surface.DessinerBordures(r, clNoir);
    return;
  }
  surface.DessinerFond(r, clBlanc);
  surface.DessinerBordures(r, clNoir);
  surface.DessinerTexte(r, i < Courante->Textes.size() ? Courante->Textes[i] : std::string(), c.Alignement, false,
                        clNoir);
}

// ---- The printed-column services of the program

namespace {

// The identifier table of a print list; false for a list without one.
bool tableDeListeImp(std::uint8_t liste, TTableColonnes& table) {
  switch (liste) {
    case ListeImpCours: table = TTableColonnes::Cours; return true;
    case ListeImpMatieres: table = TTableColonnes::Matieres; return true;
    case ListeImpProfesseurs: table = TTableColonnes::Professeurs; return true;
    case ListeImpGroupes: table = TTableColonnes::Groupes; return true;
    case ListeImpClasses: table = TTableColonnes::Classes; return true;
    case ListeImpEleves: table = TTableColonnes::Eleves; return true;
    case ListeImpMEF: table = TTableColonnes::MEF; return true;
    case ListeImpSalles: table = TTableColonnes::Salles; return true;
    case ListeImpResponsables: table = TTableColonnes::Responsables; return true;
    default: return false;
  }
}

}  // namespace

ICatalogueColonnes& TServicesColonnesImprimeesListes::Catalogue() {
  // Made on first use and kept in the context, so later calls, including those of other services
  // over the same context, reach the same catalogue.
  if (Contexte.Catalogue.Catalogue == nullptr) CreerCatalogueColonnes(Contexte.Catalogue, true);
  return *Contexte.Catalogue.Catalogue;
}

// Returns the address of the setting itself, so that reading and writing share one choice of
// field. Null means that the list has no sort on that level, which ColonneTriImpression turns into
// 0 and SetColonneTriImpression into no change.
std::uint8_t* TServicesColonnesImprimeesListes::Critere(std::uint8_t liste, std::int32_t niveau) {
  TReglagesListes& r = Contexte.Reglages;
  if (niveau == 2) {
    switch (liste) {
      case ListeImpCours: return &r.CritereTriCoursImpression2;
      case ListeImpEleves: return &r.CritereTriElevesImpression2;
      case ListeImpResponsables: return &r.CritereTriResponsablesImpression2;
      default: return nullptr;
    }
  }
  if (niveau != 1) return nullptr;
  switch (liste) {
    case ListeImpCours: return &r.CritereTriCoursImpression1;
    case ListeImpMatieres: return &r.CritereTriMatieresImpression;
    case ListeImpProfesseurs: return &r.CritereTriProfesseursImpression;
    case ListeImpGroupes: return &r.CritereTriGroupesImpression;
    case ListeImpClasses: return &r.CritereTriClassesImpression;
    case ListeImpEleves: return &r.CritereTriElevesImpression1;
    case ListeImpMEF: return &r.CritereTriMEFImpression;
    case ListeImpSalles: return &r.CritereTriSallesImpression;
    case ListeImpResponsables: return &r.CritereTriResponsablesImpression1;
    default: return nullptr;
  }
}

std::int32_t TServicesColonnesImprimeesListes::ColonneTriImpression(std::uint8_t liste, std::int32_t niveau) {
  const std::uint8_t* c = Critere(liste, niveau);
  return c != nullptr ? *c : 0;
}

void TServicesColonnesImprimeesListes::SetColonneTriImpression(std::uint8_t liste, std::int32_t niveau,
                                                               std::int32_t colonne) {
  // A column code is one byte: another number names no column and is not kept.
  if (std::uint8_t* c = Critere(liste, niveau); c != nullptr && colonne >= 0 && colonne <= 255)
    *c = static_cast<std::uint8_t>(colonne);
}

void TServicesColonnesImprimeesListes::MarquerTriChange(std::uint8_t liste, std::uint8_t drapeaux) {
  TReglagesListes& r = Contexte.Reglages;
  // Kinds with a single level keep a plain 0 or 1, so flags without the level 1 bit request
  // nothing from them. The flags are combined with OR throughout, so a request already pending is
  // never cleared here.
  const std::uint8_t niveau1 = (drapeaux & DrapeauTriNiveau1) != 0 ? 1 : 0;
  switch (liste) {
    case ListeImpCours: r.OptionsTriCours |= drapeaux; break;
    case ListeImpEleves: r.OptionsTriEleves |= drapeaux; break;
    case ListeImpResponsables: break;
    case ListeImpMatieres: r.ReTriMatieresAFaire |= niveau1; break;
    case ListeImpProfesseurs: r.ReTriProfesseursAFaire |= niveau1; break;
    case ListeImpGroupes: r.ReTriGroupesAFaire |= niveau1; break;
    case ListeImpClasses: r.ReTriClassesAFaire |= niveau1; break;
    case ListeImpMEF: r.ReTriMEFAFaire |= niveau1; break;
    case ListeImpSalles: r.ReTriSallesAFaire |= niveau1; break;
    default: break;
  }
}

std::int32_t TServicesColonnesImprimeesListes::NumeroColonne(std::uint8_t liste, std::string_view identifiant) {
  TTableColonnes table{};
  // The namespace qualifier is needed: inside the class the member of the same name hides the free
  // function.
  return tableDeListeImp(liste, table) ? brevanor::NumeroColonne(table, identifiant) : 0;
}

std::string TServicesColonnesImprimeesListes::IdentifiantColonne(std::uint8_t liste, std::int32_t numero) {
  TTableColonnes table{};
  if (!tableDeListeImp(liste, table) || numero <= 0) return {};
  const auto ids = IdentifiantsColonnes(table);
  // The number is used directly as the index, and 0 is refused above as "no column". For a table
  // of 14 identifiers the numbers 1 to 13 are answered, and any other gives an empty string.
  return static_cast<std::size_t>(numero) < ids.size() ? std::string(ids[static_cast<std::size_t>(numero)]) : std::string();
}

// ---- The print dialogs

void TDialogueImpressionListe::Afficher(IRapportListe& rapport, IImprimanteListe& panneau,
                                        const IPeintreEnteteImpression* peintre) {
  Rapport = &rapport;
  Panneau = &panneau;
  Peintre = peintre;
  ImprimableCourant =
      std::make_unique<TTableImpressionListe>(Contenu.ColonnesImpression(), Services.Catalogue(), Mode, Liste);
  ImprimableCourant->TitreFamille = Contenu.TitreFamille();
  rapport.SetTitreListe(TraduireOuCle(CleTitreListe));
  rapport.LireOptions();
  const std::array<std::uint32_t, 3> comptes = Contenu.Comptes();
  panneau.SetNombres(comptes[0], comptes[1], comptes[2]);
  // The catalogue must be prepared before the manager is initialised below, so that the manager
  // starts from the columns this print may offer. The black-and-white state is read from the panel
  // after the report's options have been read.
  Contenu.PreparerColonnes(Services.Catalogue(), Mode, panneau.NoirEtBlanc());
  GestionnaireCourant = std::make_unique<TGestionnaireColonnes>(Services, panneau.Transfert(), Liste, Mode,
                                                                &panneau.ListeParametrable());
  GestionnaireCourant->Initialiser(peintre);
  panneau.SetGestionnaireColonnes(GestionnaireCourant.get());
}

void TDialogueImpressionListe::NoirEtBlanc() {
  // Does nothing before Afficher or after Fermer, when there is no panel or manager to update.
  if (Panneau == nullptr || GestionnaireCourant == nullptr) return;
  Contenu.PreparerColonnes(Services.Catalogue(), Mode, Panneau->NoirEtBlanc());
  GestionnaireCourant->Initialiser(Peintre);
}

bool TDialogueImpressionListe::Imprimer(std::int32_t bouton) {
  if (Rapport == nullptr || Panneau == nullptr || ImprimableCourant == nullptr) return false;
  // Its destructor ends the processing and frees the rows on every way out of Imprimer, including
  // an exception from building the rows or from SetNombreLignes when there are none.
  struct TFin {
    IRapportListe& Rapport;
    TTableImpressionListe& Imprimable;
    ~TFin() {
      Rapport.TerminerTraitement();
      Imprimable.Lignes.clear();
    }
  };
  Rapport->DebuterTraitement();
  // Created only after DebuterTraitement has returned, so the end of processing is called only for
  // a processing that has begun.
  TFin fin{*Rapport, *ImprimableCourant};
  Rapport->CalculerEspaceColonnes();
  // Comes after the column space has been computed, because it copies the zone widths from the
  // list as they stand at this moment.
  ImprimableCourant->DefinirColonnes(Panneau->ListeParametrable(), Panneau->NoirEtBlanc());
  ImprimableCourant->Lignes = Contenu.Lignes(Panneau->ChoixDonnees());
  Rapport->SetNombreLignes(static_cast<std::uint32_t>(ImprimableCourant->Lignes.size()));
  // The run is finished and its result obtained before the guard is destroyed, so the rows remain
  // available for the whole drawing.
  return Rapport->Executer(bouton);
}

void TDialogueImpressionListe::Fermer() {
  if (Rapport != nullptr) Rapport->EcrireOptions();
  // The panel must let go of the manager before the manager is destroyed below, or it would be
  // left holding a pointer to a freed object.
  if (Panneau != nullptr) Panneau->SetGestionnaireColonnes(nullptr);
  GestionnaireCourant.reset();
  ImprimableCourant.reset();
  // Cleared so that a later Imprimer answers false, a later NoirEtBlanc does nothing, and a second
  // Fermer does not write the options again.
  Rapport = nullptr;
  Panneau = nullptr;
}

}  // namespace brevanor
