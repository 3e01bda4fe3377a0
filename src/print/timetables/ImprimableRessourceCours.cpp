/*
 * Prints the list of lessons of classes, groups or teachers. Executer first turns the source's
 * lines into a complete table, where page breaks, blank lines and legend rows are all worked out
 * by counting lines modulo LignesParPage. It then gives the report the number of lines and
 * launches it. During the run each column calls back Cellule, which draws from LigneCourante and
 * never asks the source for lines. The table lives for one run, and the legend, the borders and
 * the page tops all depend on the same line numbering.
 */
#include "print/timetables/ImprimableRessourceCours.h"

#include <algorithm>
#include <numeric>

#include "kernel/Traduire.h"
#include "model/reference/year/Periodes.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableRessourceCours, TImprimableListeRessource)
BV_DEFINIR_CLASSE(TImprimableCoursProfesseurs, TImprimableRessourceCours)
BV_DEFINIR_CLASSE(TImprimableCoursGroupes, TImprimableRessourceCours)
BV_DEFINIR_CLASSE(TImprimableCoursClasses, TImprimableRessourceCours)

namespace {

inline constexpr TColor coursGris = 0x808080;
// Marks a period slot of a line as empty. Vider fills the slots with it and CellulePeriodes skips
// those that still hold it.
inline constexpr std::uint32_t coursSansPeriode = 0xFFFFFF;

// The columns, in their order.
enum : std::int32_t {
  // These values index coursPoids and set the order from left to right. Some drawing relies on
  // neighbours: the four columns from coursRessource to coursLiees are covered by one wide cell,
  // and each annual column must directly follow the column whose title spans both.
  coursLegende,
  coursRessource,
  coursMatiere,
  coursModalite,
  coursLiees,
  coursPeriodes,
  coursDuree,
  coursAlternance,
  coursOccupation,
  coursAnnuel,
  coursPonderation,
  coursDureePonderee,
  coursAnnuelPondere,
  coursNombreColonnes
};

// Relative weights, not pixels. The legend column weighs 0: it takes no width, yet its callback
// still runs and paints across the whole line.
constexpr std::int32_t coursPoids[coursNombreColonnes] = {0, 275, 275, 85, 275, 140, 105, 85, 100, 125, 100, 100, 135};

std::string coursCouper(const std::string& texte, std::size_t n) { return platform::PremiersCaracteres(texte, n); }

std::string coursTraduit(const char* cle) { return TraduireOuCle(cle); }

}  // namespace

// Leaves Numero, Niveau and Ressource untouched. Legend and blank lines are copies of the previous
// line passed through here, so they still belong to its resource.
void TLigneCoursImp::Vider() {
  Genre = GenreLigneCoursImprimee;
  HautDePage = Dernier = SansRessource = CoEnseignement = false;
  TexteRessource.clear();
  Matiere.clear();
  Modalite.clear();
  Ressources.clear();
  Duree.clear();
  Alternance.clear();
  Occupation.clear();
  Annuel.clear();
  Ponderation.clear();
  DureePonderee.clear();
  AnnuelPondere.clear();
  Couleurs.fill(coursSansPeriode);
  Couleurs[0] = 0;
  for (std::string& code : Codes) code.clear();
  CouleurTexteRessource = CouleurTexte = clBlack;
  Fond = clWhite;
  Style = 0;
}

const TLigneCoursImp* TTableLignesCoursImp::Ligne(std::int32_t n) const {
  if (n < 1 || n > Nombre()) return nullptr;
  return &Lignes[static_cast<std::size_t>(n - 1)];
}

std::vector<TLignePrepareeCoursImp> ISourceCoursRessourceImp::LignesElements(const std::vector<TRessourceImp>& elements,
                                                                            bool partiesChoisies) {
  (void)partiesChoisies;
  std::vector<TLignePrepareeCoursImp> lignes;
  for (const TRessourceImp& e : elements) {
    // This default handles classes alone; elements of another kind give no lines.
    if (e.second != GenreImpClasse) continue;
    std::vector<TLignePrepareeCoursImp> l = LignesRessource(e.first);
    lignes.insert(lignes.end(), std::make_move_iterator(l.begin()), std::make_move_iterator(l.end()));
  }
  return lignes;
}

// ---- The line table

std::string TImprimableRessourceCours::NomRessource(std::uint32_t ressource) const {
  if (Noms == nullptr) return {};
  switch (GenreRessource()) {
    case GenreImpProfesseur: return Noms->NomProfesseur(ressource);
    case GenreImpGroupe: return Noms->NomGroupe(ressource);
    default: return Noms->NomClasse(ressource);
  }
}

void TImprimableRessourceCours::CreerTableLignesCours() {
  LibererTableLignesCours();
  Table = std::make_unique<TTableLignesCoursImp>();
}

const std::vector<TPeriodeCoursImp>& TImprimableRessourceCours::PeriodesDe(std::uint32_t calendrier) {
  static const std::vector<TPeriodeCoursImp> aucune;
  if (!Table) return aucune;
  auto it = Table->Periodes.find(calendrier);
  if (it == Table->Periodes.end()) {
    std::vector<TPeriodeCoursImp> periodes = Source ? Source->PeriodesCalendrier(calendrier) : aucune;
    // A line stores its periods in fixed arrays indexed by the period's rank, so longer lists are
    // cut before they are cached. The cut list also serves the legend, which therefore shows the
    // same periods as the lines.
    if (periodes.size() > PeriodesLigneCoursImp) periodes.resize(PeriodesLigneCoursImp);
    it = Table->Periodes.emplace(calendrier, std::move(periodes)).first;
  }
  return it->second;
}

void TImprimableRessourceCours::PreparerExecution(ISourceCoursRessourceImp& source, bool unePageParRessource) {
  CreerTableLignesCours();
  Source = &source;
  LigneCourante = nullptr;
  PlusieursPeriodes = source.PlusieursPeriodes();
  AnneeEntiere = source.SemainesAnneeEntiere();
  Table->UnePageParRessource = unePageParRessource;
  Table->AvecLegende = AvecPeriodes();
  if (Table->AvecLegende) {
    // Splits the periods of each calendar into legend rows. If a row held 4, a calendar of 9
    // periods would give rows of 4, 4 and 1. PeriodesDe needs Table and Source, which is why both
    // are set above.
    for (const std::uint32_t calendrier : source.CalendriersAvecPeriodes())
      for (std::int32_t reste = static_cast<std::int32_t>(PeriodesDe(calendrier).size()); reste > 0;
           reste -= PeriodesParLigneLegende)
        Table->Legende.push_back({calendrier, std::min(reste, PeriodesParLigneLegende)});
    Table->AvecLegende = !Table->Legende.empty();
  }
  GetOptionsOldListe().NombreLignesEnTete = LignesEnTete();
}

// One title row, or two when the annual columns split their titles, plus two for the resource's
// name. EnTete takes off the same 2 to find its title row, so the numbers must change together.
std::int32_t TImprimableRessourceCours::LignesEnTete() const { return (AvecAnnuel() ? 2 : 1) + (AvecEntete ? 2 : 0); }

// Adds n + 1 lines, not n: first a blank separation line, then the legend rows. Their Genre is the
// row's rank from 1, which CelluleLegende uses to find its entry in Legende.
void TImprimableRessourceCours::AjouterLignesLegende(std::int32_t n) {
  if (!Table) return;
  TLigneCoursImp l = Table->Lignes.empty() ? TLigneCoursImp{} : Table->Lignes.back();
  for (std::int32_t k = 0; k <= n; ++k) {
    l.Vider();
    l.Numero = static_cast<std::uint32_t>(Table->Nombre() + 1);
    l.Genre = k == 0 ? GenreLigneCoursVide : k;
    Table->Lignes.push_back(l);
  }
}

void TImprimableRessourceCours::CompleterPage() {
  if (!Table || Table->Lignes.empty()) return;
  TLigneCoursImp l = Table->Lignes.back();
  // With 10 lines per page and 23 lines so far, 7 blank lines bring the table to 30, so the next
  // resource starts a page. LignesParPage must not be 0 here.
  while (Table->Nombre() % Table->LignesParPage != 0) {
    l.Vider();
    l.Numero = static_cast<std::uint32_t>(Table->Nombre() + 1);
    l.Genre = GenreLigneCoursVide;
    Table->Lignes.push_back(l);
  }
}

void TImprimableRessourceCours::AjouterLigneCours(const TLignePrepareeCoursImp& p) {
  if (!Table) return;
  TTableLignesCoursImp& t = *Table;
  // The legend goes in just before the line that would take its place. With 40 lines per page and
  // 2 legend rows, 37 lines on the page trigger it: 3 lines are added, the page is full at 40, and
  // the new line opens the next one.
  const std::int32_t legende = t.NombreLignesLegende();
  // Every full page ends with a separation line and the legend.
  if (t.AvecLegende && t.Nombre() % t.LignesParPage == t.LignesParPage - legende - 1) AjouterLignesLegende(legende);
  TLigneCoursImp l;
  l.Vider();
  // Numbered after the legend may have been inserted, so that Numero stays the line's real
  // position in the table.
  l.Numero = static_cast<std::uint32_t>(t.Nombre() + 1);
  l.Niveau = std::clamp(p.Niveau, NiveauLigneSansRessource, NiveauLigneCours);
  l.Ressource = p.Ressource;
  l.SansRessource = p.SansRessource;
  l.TexteRessource = coursCouper(p.TexteRessource, LongueurTexteRessourceImp);
  l.Matiere = coursCouper(p.Matiere, LongueurMatiereImp);
  l.Modalite = coursCouper(p.Modalite, LongueurModaliteImp);
  l.Ressources = coursCouper(p.Ressources, LongueurRessourcesImp);
  l.Duree = coursCouper(p.Duree, LongueurDureeImp);
  l.Alternance = coursCouper(p.Alternance, LongueurAlternanceImp);
  l.Occupation = coursCouper(p.Occupation, LongueurValeurImp);
  l.Annuel = coursCouper(p.Annuel, LongueurValeurImp);
  l.Ponderation = coursCouper(p.Ponderation, LongueurValeurImp);
  l.DureePonderee = coursCouper(p.DureePonderee, LongueurValeurImp);
  l.AnnuelPondere = coursCouper(p.AnnuelPondere, LongueurValeurImp);
  l.CoEnseignement = p.CoEnseignement;
  // Slot 0 holds the calendar, not a colour, so period i of the calendar goes to slot i + 1.
  // CellulePeriodes reads it back to find the calendar's periods.
  l.Couleurs[0] = p.Calendrier;
  const std::vector<TPeriodeCoursImp>& periodes = PeriodesDe(p.Calendrier);
  for (std::size_t i = 0; i < periodes.size(); ++i)
    if (!(p.Semaines & periodes[i].Semaines).EstVide()) {
      l.Couleurs[i + 1] = periodes[i].Couleur;
      l.Codes[i + 1] = coursCouper(periodes[i].Code, LargeurAbreviationPeriode);
    }
  switch (l.Niveau) {
    case NiveauLigneSansRessource:
      l.CouleurTexteRessource = l.CouleurTexte = clWhite;
      l.Fond = Jeu.Sombre;
      l.Style = StyleGras;
      break;
    case NiveauLigneRessource:
      l.Fond = Jeu.Moyen2;
      l.Style = StyleGras;
      break;
    case NiveauLigneMatiere:
      l.CouleurTexteRessource = coursGris;
      l.Fond = Jeu.Claire;
      l.Style = StyleGras;
      break;
    default:
      l.CouleurTexteRessource = l.CouleurTexte = coursGris;
      if (p.SousCours) l.Style = StyleItalique;
      break;
  }
  t.Lignes.push_back(std::move(l));
}

void TImprimableRessourceCours::AjouterLignesRessource(const std::vector<TLignePrepareeCoursImp>& lignes) {
  if (!Table) return;
  TTableLignesCoursImp& t = *Table;
  for (const TLignePrepareeCoursImp& p : lignes) {
    AjouterLigneCours(p);
    TLigneCoursImp& l = t.Lignes.back();
    l.HautDePage = (t.Nombre() - 1) % t.LignesParPage == 0;
  }
  if (lignes.empty()) return;
  t.Lignes.back().Dernier = true;
  if (!t.UnePageParRessource) return;
  // A resource that already ends a page (its legend included) adds no page.
  if (t.Nombre() % t.LignesParPage == 0) return;
  // There is room for it: AjouterLigneCours never lets lessons fill the lines kept for the legend.
  // With 40 lines and 2 legend rows, at most 37 are used and 3 remain.
  if (t.AvecLegende) AjouterLignesLegende(t.NombreLignesLegende());
  CompleterPage();
}

std::optional<TRessourceImp> TImprimableRessourceCours::RessourceDeLaPage(std::int32_t page) {
  if (!Table || page < 1) return std::nullopt;
  const TLigneCoursImp* l = Table->Ligne((page - 1) * Table->LignesParPage + 1);
  if (l == nullptr) return std::nullopt;
  return TRessourceImp{l->Ressource, GenreRessource()};
}

// ---- The run

template <class Lancer>
bool TImprimableRessourceCours::Executer(TRapportOldListeZOK& rapport, ISourceCoursRessourceImp& source,
                                         const std::vector<std::uint32_t>& ressources, bool unePageParRessource,
                                         Lancer lancer) {
  // Releases the run's state on every way out, exceptions included, because it is declared before
  // anything is prepared. LigneCourante is cleared along with the table whose lines it is used to
  // draw.
  struct Garde {
    TImprimableRessourceCours& imprimable;
    ~Garde() {
      imprimable.LibererTableLignesCours();
      imprimable.Source = nullptr;
      imprimable.LigneCourante = nullptr;
    }
  } garde{*this};
  PreparerExecution(source, unePageParRessource);
  // This comes after PreparerExecution has set the number of header rows and before
  // NombreLignesParPage is read. The lines can be added once that number is known.
  rapport.CalculerEspaceColonnes();
  TTableLignesCoursImp& t = *Table;
  // At least 1, because the page arithmetic divides by it.
  t.LignesParPage = std::max(GetOptionsOldListe().NombreLignesParPage, 1);
  // A legend that leaves no room for a line is not printed.
  if (t.AvecLegende && t.LignesParPage < t.NombreLignesLegende() + 2) {
    // A page needs the legend rows, the separation line and one list line: with 3 legend rows, 5
    // lines at least. Below that the legend is dropped before any line is added.
    t.AvecLegende = false;
    t.Legende.clear();
  }
  for (const std::uint32_t ressource : ressources) AjouterLignesRessource(source.LignesRessource(ressource));
  // With one page per resource, AjouterLignesRessource has already added the last legend. A full
  // last page gets none, as it would open a page of its own.
  if (LegendeEnFin && t.AvecLegende && !t.UnePageParRessource && t.Nombre() > 0 && t.Nombre() % t.LignesParPage != 0)
    AjouterLignesLegende(t.NombreLignesLegende());
  rapport.SetNombreLignes(t.Nombre());
  return lancer();
}

bool TImprimableRessourceCours::Imprimer(TRapportOldListeZOK& rapport, ISourceCoursRessourceImp& source,
                                         const std::vector<std::uint32_t>& ressources, bool unePageParRessource,
                                         bool apercu) {
  return Executer(rapport, source, ressources, unePageParRessource, [&] { return rapport.Lancer(apercu); });
}

void TImprimableRessourceCours::Paginer(TRapportOldListeZOK& rapport, ISourceCoursRessourceImp& source,
                                        const std::vector<std::uint32_t>& ressources, bool unePageParRessource) {
  (void)Executer(rapport, source, ressources, unePageParRessource, [&] {
    rapport.Preparer();
    return true;
  });
}

// ---- Columns

void TImprimableRessourceCours::DefinirColonnes() {
  const bool professeurs = GenreRessource() == GenreImpProfesseur;
  const bool legende = Table && Table->AvecLegende;
  Colonnes.clear();
  for (std::int32_t k = 0; k < coursNombreColonnes; ++k) {
    bool montree = true;
    switch (k) {
      case coursLegende: montree = legende; break;
      case coursPeriodes: montree = AvecPeriodes(); break;
      case coursAnnuel: montree = AvecAnnuel(); break;
      case coursPonderation:
      case coursDureePonderee: montree = professeurs; break;
      case coursAnnuelPondere: montree = professeurs && AvecAnnuel(); break;
      default: break;
    }
    if (montree) Colonnes.push_back(k);
  }
  // When the name is printed above the titles, the resource column gives up its width and the
  // others share it.
  const auto poids = [this](std::int32_t k) { return k == coursRessource && AvecEntete ? 0 : coursPoids[k]; };
  std::int64_t somme = 0;
  for (const std::int32_t k : Colonnes) somme += poids(k);
  const std::int64_t total = BlocCourant() != nullptr ? BlocCourant()->Rect.Largeur() : Rapport.Zone.Largeur;
  Largeurs.assign(Colonnes.size(), 0);
  std::int64_t donne = 0;
  std::size_t derniere = 0;
  for (std::size_t i = 0; i < Colonnes.size(); ++i) {
    // With weights 275, 275, 85, 275, 105, 85 and 100 (1200 in all) on 1000 pixels, rounding down
    // gives 229, 229, 70, 229, 87, 70 and 83, or 997. The 3 pixels left go to the last column that
    // has a width, which becomes 86.
    Largeurs[i] = somme > 0 ? static_cast<std::int32_t>(poids(Colonnes[i]) * total / somme) : 0;
    donne += Largeurs[i];
    if (Largeurs[i] > 0) derniere = i;
  }
  // The columns fill the width.
  if (!Largeurs.empty() && total > donne) Largeurs[derniere] += static_cast<std::int32_t>(total - donne);
  TColonnesImprimableOldListe& colonnes = OldListe().ColonnesOldListe();
  for (std::size_t i = 0; i < Colonnes.size(); ++i) {
    auto& c = static_cast<TColonneOldListe&>(colonnes.AjouterColonne(colonnes.NombreColonnes() + 1, Largeurs[i], 0));
    // The callback keeps the column's position among those shown, not its kind; Cellule looks the
    // kind up in Colonnes. It also keeps this, so the printable must outlive the columns.
    c.Dessiner = [this, i](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r,
                           TCanevasImp& canevas) { Cellule(static_cast<std::int32_t>(i), ligne, titre, r, canevas); };
  }
}

std::int32_t TImprimableRessourceCours::Etendre(const TRect& r, std::size_t k, std::size_t n) const {
  std::int32_t droite = r.Left;
  for (std::size_t i = k; i < k + n && i < Largeurs.size(); ++i) droite += Largeurs[i];
  return droite;
}

void TImprimableRessourceCours::Cellule(std::int32_t indice, std::int32_t ligne, bool titre, const TRect& r,
                                        TCanevasImp& c) {
  if (titre) {
    EnTete(indice, ligne, r, c);
    return;
  }
  const TLigneCoursImp* l = LigneCourante;
  if (l == nullptr) return;
  const std::int32_t genre = Colonnes[static_cast<std::size_t>(indice)];
  if (genre == coursLegende) {
    if (l->Genre > 0) CelluleLegende(*l, r, c);
    return;
  }
  if (l->Genre != GenreLigneCoursImprimee) return;
  const auto valeur = [&](const std::string& texte, std::uint32_t alignement) {
    DessinerCellule(c, r, false, clBlack, l->Style, l->Fond, 15, DT_VCENTER | alignement, texte);
  };
  const auto descriptif = [&](const std::string& texte) {
    // Resource lines stop here because the wide cell drawn by CelluleRessource already covers
    // these columns. The result tells the modality column whether it may add its image.
    if (l->Niveau < NiveauLigneMatiere || l->Fond == FondLigneCoursMasquee) return false;
    DessinerCellule(c, r, false, l->CouleurTexte, l->Style, l->Fond, 15, DT_VCENTER, texte);
    return true;
  };
  switch (genre) {
    case coursRessource: CelluleRessource(*l, r, c); break;
    case coursMatiere: (void)descriptif(l->Matiere); break;
    case coursModalite:
      if (descriptif(l->Modalite) && l->CoEnseignement && GenreRessource() != GenreImpGroupe &&
          ImageCoEnseignement != nullptr) {
        // The image is a square of 80 % of the cell's height, against the right edge. A cell 50
        // high gives a side of 40, placed 5 below the top.
        const std::int32_t cote = static_cast<std::int32_t>(r.Hauteur() * 0.8);
        const std::int32_t haut = r.Top + (r.Hauteur() - cote) / 2;
        DessinerImage(c, TRect{r.Right - cote, haut, r.Right, haut + cote}, l->Fond, EstNoirEtBlanc(),
                      ImageCoEnseignement);
      }
      break;
    case coursLiees: (void)descriptif(l->Ressources); break;
    case coursPeriodes: CellulePeriodes(*l, r, c); break;
    case coursDuree: valeur(l->Duree, DT_RIGHT); break;
    case coursAlternance: valeur(l->Alternance, 0); break;
    case coursOccupation: valeur(l->Occupation, DT_RIGHT); break;
    case coursAnnuel: valeur(l->Annuel, DT_RIGHT); break;
    case coursPonderation: valeur(l->Ponderation, DT_RIGHT); break;
    case coursDureePonderee: valeur(l->DureePonderee, DT_RIGHT); break;
    case coursAnnuelPondere: valeur(l->AnnuelPondere, DT_RIGHT); break;
    default: break;
  }
}

void TImprimableRessourceCours::EnTete(std::int32_t indice, std::int32_t ligne, const TRect& r, TCanevasImp& c) {
  const std::size_t i = static_cast<std::size_t>(indice);
  if (AvecEntete) {
    // The first column draws the name once across the whole width. The second of these two rows
    // stays empty, and after it ligne is brought back to 0 for the first title row.
    if (ligne == 0 && i == 0 && LigneCourante != nullptr) {
      TRect tout = r;
      tout.Right = Etendre(r, 0, Largeurs.size());
      DessinerCellule(c, tout, true, clBlack, StyleGras, clWhite, 0, DT_VCENTER,
                      NomRessource(LigneCourante->Ressource));
    }
    if (ligne < 2) return;
    ligne -= 2;
  }
  const std::int32_t genre = Colonnes[i];
  const bool deux = AvecAnnuel();
  const char* cle = nullptr;
  bool double_ = false;  // over this and the next column
  bool seule = false;    // on its own header row
  switch (genre) {
    case coursLegende: return;
    case coursRessource:
      cle = GenreRessource() == GenreImpProfesseur ? "FicAffCoursDeRessourceProfesseur"
            : GenreRessource() == GenreImpGroupe   ? "FicAffCoursDeRessourceGroupe"
                                                   : "FicAffCoursDeRessourceClasse";
      break;
    case coursMatiere: cle = "FicAffCoursDeRessourceMatiere"; break;
    case coursModalite: cle = "FicAffCoursDeRessourceMod"; break;
    case coursLiees:
      cle = GenreRessource() == GenreImpProfesseur ? "FicAffCoursDeRessourceClasse" : "FicAffCoursDeRessourceProfesseur";
      break;
    case coursPeriodes: cle = "FicAffCoursDeRessourceDomaine"; break;
    case coursDuree: cle = "FicAffCoursDeRessourceDuree"; break;
    case coursAlternance: cle = "FicAffCoursDeRessourceAlt"; break;
    case coursPonderation: cle = "FicAffCoursDeRessourcePond"; break;
    case coursOccupation:
    case coursDureePonderee:
      // With annual columns these titles take two rows. The upper one spans this column and the
      // annual one on its right; the lower one holds the weekly title here and the annual title
      // there. Without them one short title is enough.
      if (!deux) {
        cle = genre == coursOccupation ? "FicAffCoursDeRessourceOcc" : "FicAffCoursDeRessourceDPond";
      } else if (ligne == 0) {
        cle = genre == coursOccupation ? "FicAffCoursDeRessourceOccupation" : "FicAffCoursDeRessourceDureePond";
        double_ = true;
      } else {
        cle = "FicAffCoursDeRessourceHebdo";
        seule = true;
      }
      break;
    case coursAnnuel:
    case coursAnnuelPondere:
      // The upper row is already covered by the title of the column on the left.
      if (ligne != 1) return;
      cle = "FicAffCoursDeRessourceAnnuel";
      seule = true;
      break;
    default: return;
  }
  TRect cellule = r;
  if (deux && !double_ && !seule) {
    // A title that is not split spans both header rows.
    if (ligne != 0) return;
    EtendueLignes(cellule, (AvecEntete ? 2 : 0), (AvecEntete ? 2 : 0) + 1);
    // The extent is wanted for its top and bottom; the sides are taken back from this column.
    cellule.Left = r.Left;
    cellule.Right = r.Right;
  }
  if (double_) cellule.Right = Etendre(r, i, 2);
  DessinerCellule(c, cellule, true, clBlack, StyleGras, clSilver, 15, DT_VCENTER | DT_CENTER, coursTraduit(cle));
}

void TImprimableRessourceCours::CelluleRessource(const TLigneCoursImp& l, const TRect& r, TCanevasImp& c) {
  const std::int32_t lpp = Table ? Table->LignesParPage : 1;
  const std::int32_t legende = Table ? Table->NombreLignesLegende() : 0;
  const std::int32_t n = static_cast<std::int32_t>(l.Numero);
  std::string texte;
  // Lessons repeat the resource's text at the top of a page alone, so that a list continued from
  // the page before can still be read.
  if (!AvecEntete && (l.Niveau < NiveauLigneCours || l.HautDePage)) texte = l.TexteRessource;
  if (l.Niveau <= NiveauLigneRessource) {
    TRect tout = r;
    // Over the resource, subject, modality and linked-resources columns.
    std::size_t i = 0;
    while (i < Colonnes.size() && Colonnes[i] != coursRessource) ++i;
    // The position is searched for because the legend column may come first.
    tout.Right = Etendre(r, i, 4);
    DessinerCellule(c, tout, true, l.CouleurTexteRessource, l.Style, l.Fond, 15, DT_VCENTER, texte);
    return;
  }
  std::uint8_t cotes = BordureGauche | BordureDroite;
  if (l.HautDePage) cotes |= BordureHaut;
  if (l.Dernier || n % lpp == 0 || (AvecPeriodes() && n % lpp + 1 == lpp - legende)) cotes |= BordureBas;
  DessinerCellule(c, r, true, l.CouleurTexteRessource, l.Style, clWhite, cotes, DT_VCENTER, texte);
}

void TImprimableRessourceCours::MarquePeriode(TCanevasImp& c, const TRect& carre, TColor couleur,
                                              const std::string& code) const {
  if (!EstNoirEtBlanc()) {
    c.Pinceau.Couleur = couleur;
    c.Remplir(carre);
    return;
  }
  const std::int32_t taille = c.Police.Taille();
  // Without colours the period is told by its code, written two sizes smaller, never under 1, and
  // framed. The size is put back at the end.
  c.Police.SetTaille(std::max(taille - 2, 1));
  c.Police.Couleur = clBlack;
  c.Texte((carre.Left + carre.Right - c.LargeurTexte(code)) / 2,
          (carre.Top + carre.Bottom - c.HauteurTexte(code)) / 2, code, &carre);
  DessinerBordures(c, carre, clBlack, 15);
  c.Police.SetTaille(taille);
}

void TImprimableRessourceCours::CellulePeriodes(const TLigneCoursImp& l, const TRect& r, TCanevasImp& c) {
  DessinerFond(c, r, true, l.Fond);
  if (l.Niveau == NiveauLigneCours) {
    const std::size_t n = PeriodesDe(l.Couleurs[0]).size();
    const std::int32_t h = r.Hauteur();
    for (std::size_t i = 1; i <= n && n > 0; ++i) {
      if (l.Couleurs[i] == coursSansPeriode) continue;
      // Each period of the calendar has a fixed slot, even when the lesson does not use it, so
      // marks line up from line to line. In a cell 300 wide with 4 periods, the slots start at 0,
      // 75, 150 and 225. A height of 60 gives a mark of 40, 7 pixels into its slot.
      const std::int32_t gauche = r.Left + static_cast<std::int32_t>(r.Largeur() * static_cast<std::int64_t>(i - 1) /
                                                                      static_cast<std::int64_t>(n));
      const std::int32_t haut = r.Top + h / 6, bas = r.Bottom - h / 6;
      MarquePeriode(c, TRect{gauche + h / 8, haut, gauche + h / 8 + (bas - haut), bas}, l.Couleurs[i], l.Codes[i]);
    }
  }
  // Drawn last so that the background and the marks do not cover the borders.
  DessinerBordures(c, r, clBlack, 15);
}

void TImprimableRessourceCours::CelluleLegende(const TLigneCoursImp& l, const TRect& r, TCanevasImp& c) {
  if (!Table || l.Genre < 1 || l.Genre > Table->NombreLignesLegende()) return;
  const std::size_t rang = static_cast<std::size_t>(l.Genre - 1);
  const TLigneLegendeCoursImp& ligne = Table->Legende[rang];
  // The periods the rows of the same calendar before this one showed.
  std::size_t debut = 0;
  // When a calendar takes rows of 4, 4 and 1 periods, its third row starts at period 8, counted
  // from 0. Rows of other calendars are not counted.
  for (std::size_t k = 0; k < rang; ++k)
    if (Table->Legende[k].Calendrier == ligne.Calendrier) debut += static_cast<std::size_t>(Table->Legende[k].NombrePeriodes);
  const std::vector<TPeriodeCoursImp>& periodes = PeriodesDe(ligne.Calendrier);
  TRect tout = r;
  tout.Right = Etendre(r, 0, Largeurs.size());
  // The slot width comes from the full number of periods per row, so a shorter row keeps the same
  // alignment.
  const std::int32_t fente = tout.Largeur() / PeriodesParLigneLegende, h = tout.Hauteur();
  for (std::int32_t k = 0; k < ligne.NombrePeriodes && debut + static_cast<std::size_t>(k) < periodes.size(); ++k) {
    const TPeriodeCoursImp& p = periodes[debut + static_cast<std::size_t>(k)];
    const std::int32_t gauche = tout.Left + k * fente;
    const TRect carre{gauche + 2, tout.Top + h / 6, gauche + 2 + fente / 5, tout.Bottom - h / 6};
    MarquePeriode(c, carre, p.Couleur, p.Code);
    // Set again for each name, since MarquePeriode may have changed the font of the canvas.
    AppliquerPolice(c, clBlack, 0);
    DessinerTexte(c, TRect{carre.Right, tout.Top, gauche + fente, tout.Bottom}, ".", true, DT_VCENTER,
                  p.Nom);
  }
}

}  // namespace brevanor
