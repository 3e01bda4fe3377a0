/*
 * Finds, for one date and a range of places in that day, the earliest course of each teacher, or
 * of each class and class part, and presents the result as a list grouped under time headers and,
 * on request, site headers. CalculerEtatDebutCours fills the tables held by the state, and
 * TrierEtatDebutCours then gives the rows their sort values. The text functions take no row
 * argument: they read the current row, so AllerALigne has to select one first. Rows refer to each
 * other by number, with 0 meaning none, and the display order is rebuilt when a change has marked
 * it stale.
 */
#include "ui/displays/models/EtatDebutCours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_EdcClassePartie{"WinAffEtatDebutCours_RS_ClassePartie", "Classe ou partie"};
constexpr TChaineDeRessource RS_EdcClassesParties{"WinAffEtatDebutCours_RS_ClassesParties", "Classes et parties"};
constexpr TChaineDeRessource RS_EdcClassesPartiesTitre{"WinAffEtatDebutCours_RS_ClassesPartiesTitre",
                                                       "Classes / Parties "};
// Starting value of the search for the earliest place. As a candidate must be below the value
// held, a place of 65535 or more is never kept.
constexpr std::uint32_t EdcAucunePlace = 65535;

// The position of the record in the display order (index 3) of its table; 0 when missing.
std::uint32_t edcRang(TNetGenre* table, std::uint32_t numero) {
  if (table == nullptr || table->Curseur() == nullptr || numero == 0) return 0;
  return TypeQo::PositionDeArticle(table->Curseur(), numero, 3);
}

// Place groups the rows, then the site rank, then Nature separates headers from resources before
// ValeurTri orders the resources. The tuple holds references, so it must not outlive the row.
auto edcCle(const TLigneEtatDebutCours& l) { return std::tie(l.Place, l.RangSite, l.Nature, l.ValeurTri); }

// What one computation reads once.
struct TParcoursEdc {
  TNetBase* Base = nullptr;
  TypeEtatDebutCours* Etat = nullptr;
  TTablesEtatDebutCours* Tables = nullptr;
  TypeDomaineHebdomadaire Semaine;
  // Both bounds are included and count places from the start of the week, not of the day.
  std::uint32_t Debut = 0, Fin = 0;
  // Stays null when the base has no context; the test for modified courses is then skipped.
  TEmploiDuTempsParSemaine* ParSemaine = nullptr;

  void Ajouter(std::uint8_t genre, std::uint32_t numero);
};

// Looks for the resource's earliest course in the window, then adds its row, its rooms and its
// share of the time header. A resource with no such course, or a part that starts no earlier than
// its class, leaves no trace in the tables.
void TParcoursEdc::Ajouter(std::uint8_t genre, std::uint32_t numero) {
  std::uint32_t e = EdcAucunePlace, retenu = 0, site = 0;
  // The callback answers false on every path, even after keeping a course, because one visited
  // later may start earlier.
  TRelationCoursRessource::PourChaqueCoursDeRessourceDansStatuts(
      Base, genre, numero, {SC_EnseignementNormal, SC_Remplacement, SC_Annule, SC_Permanence}, Semaine, 0,
      [&](const TVisiteCours& v) {
        TypeCours c;
        if (!TCours::Lire(Base, v.Cours, c) || c.Parente == PC_CoursPere) return false;
        const std::uint8_t etatCours = TCours::GetEtat(Base, v.Cours);
        if (etatCours != EC_Impose && etatCours != EC_ToujoursPose && etatCours != EC_Pose) return false;
        if ((c.DomaineCours & Semaine).EstVide()) return false;
        // This test concerns normal teaching courses alone; a replacement, cancelled or permanence
        // course is judged on its own place without it.
        if (c.StatutCours == SC_EnseignementNormal && ParSemaine != nullptr &&
            ParSemaine->CoursModifieSurDomaine(v.Cours, Semaine))
          return false;
        const std::uint32_t p = TCours::GetPlaceDe(Base, c);
        // The comparison with e is strict, so the first course visited wins a tie: with places 34,
        // 32 and 32, the second course is kept and the third refused.
        if (p == 0xFFFFFFFFu || p < Debut || p > Fin || p >= e) return false;
        e = p;
        retenu = v.Cours;
        site = c.Site;
        return false;
      });
  if (e == EdcAucunePlace) return;
  if (genre == GenrePartieDeClasse) {
    // A part is listed only when it starts strictly before its class, or its class has none.
    const std::uint32_t classe = Tables->LigneDeRessource(TAccesPartiesDeClasse::GetClasse(Base, numero), GenreClasse);
    // A class at place 34 hides its part at 34 but not one at 33. This relies on the class having
    // been added before its parts; a class without a row gives 0 and the part is listed.
    if (classe != 0 && e >= Tables->Lignes.at(classe).Place) return;
  }
  TLigneEtatDebutCours ligne;
  ligne.Place = e;
  ligne.Cours = retenu;
  ligne.Genre = genre;
  ligne.Numero = numero;
  ligne.Site = site;
  ligne.Nature = NatureRessourceEdc;
  const std::uint32_t n = Tables->Ajouter(ligne);
  // The rooms of the course for this resource on the week; the row's site is its first room's.
  TypeElementsDesCours elements;
  InitialiserElementsDesCours(elements);
  CollecterElementsDesCours(Base, ECSalles, retenu, numero, true, elements, Semaine, genre);
  TNetGenre* salles = TAccesSalles::Table(Base);
  // The map is keyed by display rank, so walking it gives the rooms in display order. Of two rooms
  // with the same rank, the first one stays.
  std::map<std::uint32_t, std::uint32_t>& rangs = Tables->SallesDesLignes[n];
  for (const std::uint32_t salle : elements.RessourcesParGenre[GenreSalle]) rangs.emplace(edcRang(salles, salle), salle);
  LibererElementsDesCours(elements);
  // The subscript above created an entry even without rooms. It is removed so that finding an
  // entry for a row means that it has rooms.
  if (rangs.empty()) {
    Tables->SallesDesLignes.erase(n);
  } else {
    // Replaces the site taken from the course by that of the lowest-ranked room; without rooms the
    // course's site remains.
    Tables->Lignes[n].Site = TAccesSalles::GetSite(Base, rangs.begin()->second);
  }
  // The time header.
  if (const std::uint32_t h = Tables->EnTeteHeure(e); h != 0) {
    // Reached only after the resource has its own row, so Nombre equals the number of resource
    // rows at this place. PurgerEtatDebutCours counts on that when it takes rows away.
    ++Tables->Lignes[h].Nombre;
  } else {
    TLigneEtatDebutCours entete;
    entete.Place = e;
    entete.Nature = NatureHeureEdc;
    entete.Nombre = 1;
    entete.Genre = genre;
    Tables->Ajouter(entete);
  }
}

std::string edcNomSite(TNetBase* base, std::uint32_t site) {
  return site == 0 ? TraduireOuCle("WinAffEtatDebutCoursSansSite") : TSite::NomSite(base, site);
}

// A header row of the current row's key is found through the display order.
TLigneEtatDebutCours* edcCourante(TypeEtatDebutCours& etat) {
  // Null stands for no tables, no current row, or a current number whose row is gone. The pointer
  // leads into Lignes and is good only while that row stays there.
  if (!etat.Tables) return nullptr;
  const auto it = etat.Tables->Lignes.find(etat.Tables->Courante);
  return it == etat.Tables->Lignes.end() ? nullptr : &it->second;
}

}  // namespace

// ---- Tables

std::uint32_t TTablesEtatDebutCours::Ajouter(const TLigneEtatDebutCours& ligne) {
  // Numbers only go up and are not given back by Supprimer, so an old number cannot come to mean
  // another row. The indexes keep the first row of a key: a second row with the same key would be
  // stored but not found through them.
  const std::uint32_t n = Prochain++;
  Lignes.emplace(n, ligne);
  if (ligne.Nature == NatureRessourceEdc) ParRessource.emplace(std::pair{ligne.Numero, ligne.Genre}, n);
  if (ligne.Nature == NatureHeureEdc) EnTetesHeure.emplace(ligne.Place, n);
  if (ligne.Nature == NatureSiteEdc) EnTetesSite.emplace(std::pair{ligne.Place, ligne.Site}, n);
  OrdreValide = false;
  return n;
}

void TTablesEtatDebutCours::Supprimer(std::uint32_t numero) {
  const auto it = Lignes.find(numero);
  if (it == Lignes.end()) return;
  const TLigneEtatDebutCours& l = it->second;
  // An index entry is removed only if it points to this row, since another row may hold the same
  // key.
  const auto oter = [numero](auto& index, const auto& cle) {
    if (const auto k = index.find(cle); k != index.end() && k->second == numero) index.erase(k);
  };
  if (l.Nature == NatureRessourceEdc) oter(ParRessource, std::pair{l.Numero, l.Genre});
  if (l.Nature == NatureHeureEdc) oter(EnTetesHeure, l.Place);
  if (l.Nature == NatureSiteEdc) oter(EnTetesSite, std::pair{l.Place, l.Site});
  // The row goes after its index entries because l refers to it and supplies their keys.
  Lignes.erase(it);
  SallesDesLignes.erase(numero);
  if (Courante == numero) Courante = 0;
  OrdreValide = false;
}

// Sorts only when the order is stale. The returned reference is to the member itself, so its
// contents change at the next rebuild. Code that edits a sort key directly in a row must clear
// OrdreValide.
const std::vector<std::uint32_t>& TTablesEtatDebutCours::OrdreAffichage() {
  if (!OrdreValide) {
    Ordre.clear();
    for (const auto& [n, l] : Lignes) Ordre.push_back(n);
    std::stable_sort(Ordre.begin(), Ordre.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return edcCle(Lignes.at(a)) < edcCle(Lignes.at(b)); });
    OrdreValide = true;
  }
  return Ordre;
}

namespace {

// Gives 0 for a missing key, which callers test as "no row".
template <class Index, class Cle>
std::uint32_t edcTrouver(const Index& index, const Cle& cle) {
  const auto it = index.find(cle);
  return it == index.end() ? 0 : it->second;
}

}  // namespace

std::uint32_t TTablesEtatDebutCours::LigneDeRessource(std::uint32_t numero, std::uint8_t genre) const {
  return edcTrouver(ParRessource, std::pair{numero, genre});
}

std::uint32_t TTablesEtatDebutCours::EnTeteHeure(std::uint32_t place) const { return edcTrouver(EnTetesHeure, place); }

std::uint32_t TTablesEtatDebutCours::EnTeteSite(std::uint32_t place, std::uint32_t site) const {
  return edcTrouver(EnTetesSite, std::pair{place, site});
}

// ---- Computation

void LibererEtatDebutCours(TypeEtatDebutCours& etat) { etat.Tables.reset(); }

// Rebuilds the whole state, walks the resources in display order and ends with the sort. Without a
// base, on a closed day or on a holiday, it stops early with empty tables.
void CalculerEtatDebutCours(TNetBase* base, TypeEtatDebutCours& etat, std::uint8_t sorte, std::uint32_t placeDebut,
                            std::uint8_t filtres, bool avecSites, bool triParSalle, std::uint32_t placeFin,
                            double date) {
  LibererEtatDebutCours(etat);
  // The state is reset just below; this display choice is the one earlier value carried across.
  const std::uint8_t sequences = etat.AffichageSequences;
  etat = TypeEtatDebutCours{};
  etat.AffichageSequences = sequences;
  etat.Base = base;
  etat.Date = date;
  etat.Sorte = sorte;
  etat.PlaceDebut = placeDebut;
  etat.PlaceFin = placeFin;
  etat.Filtres = filtres;
  etat.AvecSites = avecSites ? 1 : 0;
  etat.GenreEnCours = sorte == SorteProfesseursEdc ? GenreProfesseur : GenreClasse;
  etat.Tables.emplace();
  if (base == nullptr) return;
  const TGrilleSemaine g = GrilleDeBase(base);
  const std::uint32_t indice = TJoursOuvres::DecalageJour(g, static_cast<std::uint32_t>(platform::JourDeLaSemaine(date)));
  if (!g.JourOuvre(indice) || EstJourFerie(base, date)) return;
  TParcoursEdc p;
  p.Base = base;
  p.Etat = &etat;
  p.Tables = &*etat.Tables;
  p.Semaine = TMethodesDomaine::DomaineEntreDates(date, date, g.DebutAnnee);
  const std::uint32_t jour = NombreJoursOuvres(g, indice);
  // The given places count within the day. If jour is 2 with 20 places a day, 4 to 12 becomes 44
  // to 52.
  p.Debut = jour * g.PasParJour + placeDebut;
  p.Fin = jour * g.PasParJour + placeFin;
  if (base->Contexte() != nullptr) p.ParSemaine = &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  // These objects are held until the function returns, around the reads that the walk makes in
  // both tables.
  const TPositionGardee cours(TCours::Table(base)), relations(TRelationCoursRessource::Table(base));
  TNetGenre* table = TableRessources(base, etat.GenreEnCours);
  if (table == nullptr || table->Curseur() == nullptr) return;
  const TPositionGardee position(table);
  const std::uint32_t nombre = TypeQo::NombreArticles(table->Curseur());
  // Positions in the display order start at 1, hence the inclusive end.
  for (std::uint32_t rang = 1; rang <= nombre; ++rang) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(table->Curseur(), rang, 3);
    if (n == 0) continue;
    if (etat.GenreEnCours == GenreProfesseur) {
      TypeProfesseur prof;
      if (!TAccesProfesseurs::LireArticle(base, n, prof)) continue;
      if ((filtres & FiltreProfesseursEdc) != 0 && (TAccesProfesseurs::EstVideArticle(prof) || TAccesProfesseurs::EstNonDesigne(prof)))
        continue;
      p.Ajouter(GenreProfesseur, n);
      continue;
    }
    TypeClasse classe;
    if (!TAccesClasses::LireArticle(base, n, classe)) continue;
    // A class set aside here takes its parts with it, as they are added further down in the same
    // turn.
    if ((filtres & FiltreClassesEdc) != 0 && TAccesClasses::EstVideArticle(classe)) continue;
    // The class's own row is made before its parts are tested.
    p.Ajouter(GenreClasse, n);
    for (const std::uint32_t partie : TAccesPartiesDeClasse::PartiesDeClasse(base, n)) p.Ajouter(GenrePartieDeClasse, partie);
  }
  // The rows have no sort values until this call, so it must follow the last addition.
  TrierEtatDebutCours(etat, triParSalle);
}

// Works on the rows already held, so the order can change without searching the courses again.
// Without tables it only records the choice.
void TrierEtatDebutCours(TypeEtatDebutCours& etat, bool triParSalle) {
  etat.TriParSalle = triParSalle ? 1 : 0;
  if (!etat.Tables) return;
  TTablesEtatDebutCours& t = *etat.Tables;
  TNetBase* base = etat.Base;
  // Site headers of an earlier sort are made again from the rows, never counted twice.
  std::vector<std::uint32_t> anciens;
  // Numbers are gathered first because Supprimer erases from the container being walked.
  for (const auto& [n, l] : t.Lignes)
    if (l.Nature == NatureSiteEdc) anciens.push_back(n);
  for (const std::uint32_t n : anciens) t.Supprimer(n);
  // Site headers need both settings. Sorting by room without sites leaves the site rank of all
  // rows at 0.
  const bool parSites = etat.TriParSalle != 0 && etat.AvecSites != 0;
  if (parSites) {
    // Copies are taken because the loop below adds headers to Lignes.
    std::vector<TLigneEtatDebutCours> ressources;
    for (const auto& [n, l] : t.Lignes)
      if (l.Nature == NatureRessourceEdc) ressources.push_back(l);
    for (const TLigneEtatDebutCours& l : ressources) {
      if (const std::uint32_t h = t.EnTeteSite(l.Place, l.Site); h != 0) {
        // Three resources at one place on sites 1, 1 and 2 give two headers, counting 2 and 1.
        ++t.Lignes[h].Nombre;
        continue;
      }
      TLigneEtatDebutCours entete;
      entete.Place = l.Place;
      entete.Nature = NatureSiteEdc;
      entete.Site = l.Site;
      entete.Nombre = 1;
      t.Ajouter(entete);
    }
  }
  TNetGenre* sites = base != nullptr ? TSite::Table(base) : nullptr;
  for (auto& [n, l] : t.Lignes) {
    const std::uint32_t rangSite = parSites ? edcRang(sites, l.Site) : 0;
    // A time header keeps site rank 0 so that the site ranks do not draw it into one site's group.
    if (l.Nature != NatureRessourceEdc) {
      l.ValeurTri = 0;
      l.RangSite = l.Nature == NatureSiteEdc ? rangSite : 0;
      continue;
    }
    if (etat.TriParSalle != 0) {
      l.RangSite = rangSite;
      std::uint32_t somme = 0, poids = 1000000;
      if (const auto it = t.SallesDesLignes.find(n); it != t.SallesDesLignes.end())
        for (const auto& [rang, salle] : it->second) {
          // The first room weighs 1000000, the second 1000 and each later one 1: ranks 4, 12 and
          // 30 give 4012030. The first room thus decides before the second.
          somme += rang * poids;
          poids = poids == 1000000 ? 1000 : 1;
        }
      // A row without rooms, or whose rooms all have rank 0, gets the largest value and sorts last
      // within its group.
      l.ValeurTri = somme == 0 ? 0xFFFFFFFFu : somme;
      continue;
    }
    l.RangSite = 0;
    if (base == nullptr) {
      l.ValeurTri = 0;
    } else if (l.Genre == GenreProfesseur) {
      l.ValeurTri = edcRang(TableRessources(base, GenreProfesseur), l.Numero);
    } else if (l.Genre == GenreClasse) {
      l.ValeurTri = 1000 * edcRang(TableRessources(base, GenreClasse), l.Numero);
    } else {
      // A part of rank 12 in the class of rank 7 gets 7012, between the classes at 7000 and 8000.
      l.ValeurTri = 1000 * edcRang(TableRessources(base, GenreClasse), TAccesPartiesDeClasse::GetClasse(base, l.Numero)) +
                    edcRang(TableRessources(base, GenrePartieDeClasse), l.Numero);
    }
  }
  // Sort keys were written straight into the rows, which neither Ajouter nor Supprimer saw, so the
  // order is marked stale here.
  t.OrdreValide = false;
}

// Tests the current row. A header depends on no record and passes; a resource row needs both its
// resource and its course to be found. The search goes through the cursors of those tables.
bool LigneValide(TypeEtatDebutCours& etat) {
  const TLigneEtatDebutCours* l = edcCourante(etat);
  if (l == nullptr) return false;
  if (l->Nature != NatureRessourceEdc) return true;
  TNetBase* base = etat.Base;
  if (base == nullptr) return false;
  TNetGenre* table = TableRessources(base, l->Genre);
  TNetGenre* cours = TCours::Table(base);
  return table != nullptr && table->Curseur() != nullptr && TypeQo::AllerA(table->Curseur(), l->Numero) &&
         cours != nullptr && cours->Curseur() != nullptr && TypeQo::AllerA(cours->Curseur(), l->Cours);
}

// Drops the resource rows whose resource or course can no longer be found and keeps the header
// counts in step, without computing the list again.
void PurgerEtatDebutCours(TypeEtatDebutCours& etat) {
  if (!etat.Tables || etat.Base == nullptr) return;
  TTablesEtatDebutCours& t = *etat.Tables;
  const TPositionGardee profs(TableRessources(etat.Base, GenreProfesseur)), cours(TCours::Table(etat.Base));
  // LigneValide looks only at the current row, so the loop borrows Courante. The caller's row is
  // put back at the end, or 0 if it was removed.
  const std::uint32_t courante = t.Courante;
  std::vector<std::uint32_t> numeros;
  // The numbers are copied because rows are erased during the loop, headers included; each one is
  // therefore looked up again.
  for (const auto& [n, l] : t.Lignes) numeros.push_back(n);
  const auto decompter = [&t](std::uint32_t entete) {
    // 0 arrives here when the list has no site headers.
    if (entete == 0) return;
    // A header counting 1 loses its last row and goes with it; one counting 2 drops to 1.
    if (t.Lignes[entete].Nombre < 2) {
      t.Supprimer(entete);
    } else {
      --t.Lignes[entete].Nombre;
    }
  };
  for (const std::uint32_t n : numeros) {
    const auto it = t.Lignes.find(n);
    if (it == t.Lignes.end() || it->second.Nature != NatureRessourceEdc) continue;
    t.Courante = n;
    if (LigneValide(etat)) continue;
    const TLigneEtatDebutCours l = it->second;
    decompter(t.EnTeteHeure(l.Place));
    decompter(t.EnTeteSite(l.Place, l.Site));
    t.Supprimer(n);
  }
  t.Courante = t.Lignes.count(courante) != 0 ? courante : 0;
}

// Headers are counted too, so this is also the highest rank AllerALigne accepts.
std::uint32_t NombreLignesEtatDebutCours(const TypeEtatDebutCours& etat) {
  return etat.Tables ? static_cast<std::uint32_t>(etat.Tables->Lignes.size()) : 0;
}

// Ranks start at 1. False has two meanings: out of range, where no row stays current, or a row
// that fails LigneValide, which does remain current.
bool AllerALigne(TypeEtatDebutCours& etat, std::uint32_t rang) {
  if (!etat.Tables) return false;
  const std::vector<std::uint32_t>& ordre = etat.Tables->OrdreAffichage();
  if (rang == 0 || rang > ordre.size()) {
    etat.Tables->Courante = 0;
    return false;
  }
  etat.Tables->Courante = ordre[rang - 1];
  return LigneValide(etat);
}

const TLigneEtatDebutCours* LigneCouranteEtatDebutCours(const TypeEtatDebutCours& etat) {
  // The cast only serves to share the lookup, which changes nothing in the state.
  return edcCourante(const_cast<TypeEtatDebutCours&>(etat));
}

bool EstLigneHeure(const TypeEtatDebutCours& etat) {
  const TLigneEtatDebutCours* l = LigneCouranteEtatDebutCours(etat);
  return l != nullptr && l->Nature == NatureHeureEdc;
}

bool EstLigneSiteColonne(const TypeEtatDebutCours& etat, std::uint32_t colonne) {
  const TLigneEtatDebutCours* l = LigneCouranteEtatDebutCours(etat);
  return l != nullptr && l->Nature == NatureSiteEdc && colonne != 0;
}

// ---- Texts

std::string TexteHeureEtatDebutCours(TypeEtatDebutCours& etat) {
  const TLigneEtatDebutCours* l = edcCourante(etat);
  if (l == nullptr || l->Nature != NatureHeureEdc || etat.Base == nullptr) return {};
  const TGrilleSemaine g = GrilleDeBase(etat.Base);
  if (g.PasParJour == 0) return {};
  // Brings the place back into its day: with 20 places a day, 44 becomes 4.
  const std::uint32_t pas = l->Place % g.PasParJour;
  auto* zok = dynamic_cast<TNetBaseZoK*>(etat.Base);
  if (etat.AffichageSequences != 0) {
    const std::uint32_t parHeure = g.PasParHeure == 0 ? 1 : g.PasParHeure;
    const std::uint32_t heure = pas / parHeure;
    std::string libelle;
    // Keeps at most three bytes of the label; a sequence beyond the known ones leaves it empty.
    if (zok != nullptr && heure < zok->Infos().Sequences.size()) libelle = zok->Infos().Sequences[heure].Libelle.substr(0, 3);
    // The plus sign marks a start inside a sequence: at 2 places an hour, place 5 falls in
    // sequence 2 with remainder 1.
    return "  " + libelle + (pas % parHeure != 0 ? "+" : "");
  }
  return "  " + TexteHeurePlaceEtatDebutCours(etat.Base, pas);
}

std::string TexteHeurePlaceEtatDebutCours(TNetBase* base, std::uint32_t pas) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // A place equal to PasParJour is accepted, provided the first label list reaches that far.
  if (zok == nullptr || pas >= zok->Infos().LibellesHoraires[0].size() || pas > zok->Infos().PasParJour) return {};
  const double heure = HeurePlace(zok->Infos(), 0, pas);
  return heure < 0 ? std::string() : FormaterHeure(heure);
}

std::string TexteSiteEtatDebutCours(TypeEtatDebutCours& etat) {
  const TLigneEtatDebutCours* l = edcCourante(etat);
  if (l == nullptr || etat.Base == nullptr) return {};
  // Sorted by room, the site appears on its header alone; otherwise each resource row shows its
  // own.
  const bool montre = etat.TriParSalle != 0 ? l->Nature == NatureSiteEdc : l->Nature == NatureRessourceEdc;
  return montre ? edcNomSite(etat.Base, l->Site) : std::string();
}

std::string TexteSallesEtatDebutCours(TypeEtatDebutCours& etat) {
  const TLigneEtatDebutCours* l = edcCourante(etat);
  if (l == nullptr || l->Nature != NatureRessourceEdc || etat.Base == nullptr) return {};
  std::string texte;
  // Uses find rather than a subscript, which would create an empty entry for a row without rooms.
  if (const auto it = etat.Tables->SallesDesLignes.find(etat.Tables->Courante); it != etat.Tables->SallesDesLignes.end())
    for (const auto& [rang, salle] : it->second) {
      if (!texte.empty()) texte += ", ";
      texte += TAccesSalles::GetNom(etat.Base, salle);
    }
  return texte;
}

std::string TexteRessourceEtatDebutCours(TypeEtatDebutCours& etat) {
  const TLigneEtatDebutCours* l = edcCourante(etat);
  if (l == nullptr || etat.Base == nullptr) return {};
  // A time header shows its count and a noun, singular below 2. Site headers fall through to the
  // empty text further down.
  if (l->Nature == NatureHeureEdc) {
    std::string mot;
    if (etat.Sorte == SorteProfesseursEdc)
      mot = TraduireOuCle(l->Nombre < 2 ? "WinAffEtatDebutCoursProfesseur" : "WinAffEtatDebutCoursProfesseurs");
    else
      mot = TexteRessource(l->Nombre < 2 ? RS_EdcClassePartie : RS_EdcClassesParties);
    return std::to_string(l->Nombre) + " " + mot;
  }
  // The resource may have gone since the list was computed, so its existence is checked before a
  // label is asked for.
  if (l->Nature != NatureRessourceEdc || !ExisteRessource(etat.Base, l->Genre, l->Numero)) return {};
  return TLibellesRessources(etat.Base).LibelleRessource(l->Genre, l->Numero, 2, 2);
}

// The position in this array is the column number given to TexteCelluleEtatDebutCours, so
// reordering the entries renumbers the columns.
const TColonneEtatDebutCours ColonnesEtatDebutCours[4] = {
    {"ColEtatDebutCoursHeure", 0, &TexteHeureEtatDebutCours},
    {"ColEtatDebutCoursSite", 0, &TexteSiteEtatDebutCours},
    {"ColEtatDebutCoursSalles", 0, &TexteSallesEtatDebutCours},
    {"ColEtatDebutCoursRessource", 0, &TexteRessourceEtatDebutCours},
};

// With avecControle, a row whose records are gone gives an empty cell; without it, the text
// function runs directly and spares the two searches.
std::string TexteCelluleEtatDebutCours(TypeEtatDebutCours& etat, std::uint32_t colonne, bool avecControle) {
  if (colonne >= std::size(ColonnesEtatDebutCours) || edcCourante(etat) == nullptr) return {};
  if (!avecControle) return ColonnesEtatDebutCours[colonne].Texte(etat);
  if (etat.Base == nullptr) return {};
  const TPositionGardee profs(TableRessources(etat.Base, GenreProfesseur)), cours(TCours::Table(etat.Base));
  return LigneValide(etat) ? ColonnesEtatDebutCours[colonne].Texte(etat) : std::string();
}

// Goes by the column's identifier, not its position; an unknown identifier gives an empty title.
std::string TitreColonneEtatDebutCours(const std::string& colonne, std::uint8_t sorte) {
  if (colonne == "ColEtatDebutCoursSalles") return TraduireOuCle("WinAffEtatDebutCoursSalles");
  if (colonne == "ColEtatDebutCoursSite") return TraduireOuCle("WinAffEtatDebutCoursSite");
  if (colonne == "ColEtatDebutCoursHeure") return TraduireOuCle("WinAffEtatDebutCoursHeure");
  if (colonne == "ColEtatDebutCoursRessource")
    return sorte == SorteProfesseursEdc ? TraduireOuCle("WinAffEtatDebutCoursProfesseur")
                                        : TexteRessource(RS_EdcClassesPartiesTitre);
  return {};
}

}  // namespace brevanor
