/*
 * Fills the selection lists of the course dialogs: weightings, modalities, subjects by MEF
 * modality, and classes with their parts. Each fill takes the data, and where needed the names and
 * ranks given by the source, and inserts rows started by ligneDe into the list. The class and
 * subject fills for a group or record read ClassesFiche and PartiesFiche, so
 * ClassesEtPartiesDeFiche or PreparerFicheDuGroupe has to bring these up to date first.
 * InstallerRemplissagesSelection binds the fills as callbacks that share the caller's source, data
 * and state by pointer.
 */
#include "ui/coursedialogs/models/RemplissagesSelection.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "model/administration/Modalites.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/courses/Cours.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"

namespace brevanor {

namespace {

// The same codes go into the rows, to the source and to the base calls, so a value changed here
// alone would break the lookups.
constexpr std::uint8_t genreGroupe = 1, genreClasse = 2, genrePartie = 3;

// A row as every fill starts it: available, selectable, of weight 1 and compatible.
TypeLigneSelection ligneDe(std::uint8_t genre, std::uint32_t numero, std::int32_t cle1) {
  TypeLigneSelection l;
  l.Disponible = l.Selectionnable = l.Liste = 1;
  l.Genre = genre;
  l.Numero = numero;
  l.Cle1 = cle1;
  l.Poids = l.PlacesLibres = 1;
  l.CalendrierCompatible = 1;
  return l;
}

// Neighbouring names are 100 apart, so ranks 3 and 4 give the keys 300 and 400.
std::int32_t cleRessource(ISourceSelection& source, std::uint8_t genre, std::uint32_t numero) {
  return 100 * static_cast<std::int32_t>(source.RangNom(genre, numero));
}

bool contient(const std::set<std::uint32_t>& s, std::uint32_t n) { return s.count(n) != 0; }

// The partitions of a class with their parts, in the class's order.
struct TPartitionDeClasse {
  std::uint32_t Partition = 0;
  std::int32_t Rang = 0;  // from 1
  std::vector<std::uint32_t> Parties;
};
// The rank follows the order in which the class returns its partitions and counts a partition
// without parts too: if the first is empty, the second still has rank 2.
std::vector<TPartitionDeClasse> partitionsDe(TNetBase* base, std::uint32_t classe) {
  std::vector<TPartitionDeClasse> r;
  std::int32_t rang = 0;
  for (const std::uint32_t p : TPartition::PartitionsDeClasse(base, classe))
    r.push_back({p, ++rang, TPartition::PartiesDePartition(base, p)});
  return r;
}

// The part rows of a partition under its class (the class row inserted before them stands as
// their heading).
void insererParties(TListeSelection& liste, ISourceSelection& source, std::uint32_t classe,
                    const TPartitionDeClasse& partition, const std::function<bool(std::uint32_t, TypeLigneSelection&)>& ligne) {
  // The callback completes the prepared row, or returns false to leave the part out. It is called
  // exactly once per part, in the order of partition.Parties; RemplirClassesDuGroupe relies on
  // this to step through a parallel vector.
  for (const std::uint32_t partie : partition.Parties) {
    TypeLigneSelection l = ligneDe(genrePartie, partie, 0);
    if (!ligne(partie, l)) continue;
    liste.InsererPartie(l, classe, partition.Partition, static_cast<std::int32_t>(source.RangNom(genreClasse, classe)),
                        partition.Rang, static_cast<std::int32_t>(source.RangNom(genrePartie, partie)));
  }
}

// With the option off everything passes and the source is not asked.
bool extraitOuOption(ISourceSelection& source, bool uniquementExtraits, std::uint8_t genre, std::uint32_t n) {
  return !uniquementExtraits || source.Extrait(genre, n);
}

// Weightings and modalities: the element's row in name order, ticked when judged conform.
void insererConformite(TListeSelection& liste, std::uint32_t numero, std::int32_t rang, bool jugee, bool conforme,
                       bool nonConformesAffichees) {
  // A judged element that does not conform is still inserted, with Liste at 0, unless
  // nonConformesAffichees is set. When nothing is judged, each row keeps Liste at 1 and stays
  // unticked, whatever conforme says.
  TypeLigneSelection l = ligneDe(0, numero, rang);
  l.Coche = jugee && conforme ? 1 : 0;
  l.Liste = !jugee || conforme || nonConformesAffichees ? 1 : 0;
  liste.Inserer(l);
}

}  // namespace

// The null test comes first because the origin is read from the base. A true result therefore also
// tells the callers that d.Base is not null.
bool ConformiteAdministrationJugee(const TDonneesRemplissages& d) {
  return d.Base != nullptr && d.ModeAdministration == 1 &&
         TEtablissement::GetOrigineConstruction(d.Base) == OrigineSTSWEB;
}

void RemplirPonderationsSelection(TListeSelection& liste, const TContexteSelection& c, const TDonneesRemplissages& d,
                                  TEtatSelection& etat) {
  // The panel option is written before the test of the base, so a fill without a base still resets
  // it to 0 and may leave the empty row alone in the list.
  const bool jugee = ConformiteAdministrationJugee(d);
  TOptionsSelection& o = etat.OptionsDe(SelectionPonderations);
  o[OptionPanneauSTSWEB] = jugee ? 1 : 0;
  // Number 0 and key 0 put the empty choice below the weightings, whose ranks start at 1.
  if (c.AvecVide) liste.Inserer(ligneDe(0, 0, 0));
  if (d.Base == nullptr) return;
  std::int32_t rang = 0;
  TPonderation::PourChaque(d.Base, 4, [&](std::uint32_t n, const TypePonderation& p) {
    bool conforme = false;
    if (jugee) {
      bool numerateurNul = false;
      // The flag on the weighting settles the matter when it is set; the lookup is made just for
      // the others. Its numerateurNul result is not used here.
      conforme = p.DepuisSTSWEB != 0 || TPonderation::ConnueDeSTSWEB(d.Base, n, true, numerateurNul);
    }
    insererConformite(liste, n, ++rang, jugee, conforme, o[OptionPonderationsNonConformes] != 0);
    return false;
  });
}

void RemplirModalitesSelection(TListeSelection& liste, const TContexteSelection& c, const TDonneesRemplissages& d,
                               TEtatSelection& etat) {
  const bool jugee = ConformiteAdministrationJugee(d);
  TOptionsSelection& o = etat.OptionsDe(SelectionModalites);
  o[OptionPanneauCoenseignement] = jugee ? 1 : 0;
  // Without a base, a table or a cursor the list stays empty, but the panel option above has
  // already been set.
  TNetGenre* t = d.Base != nullptr ? TModalite::Table(d.Base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return;
  void* qo = t->Curseur();
  // The code index.
  std::vector<std::uint32_t> ordre;
  // Positions run from 1 to the number of records inclusive; a position that yields the number 0
  // is passed over.
  for (std::uint32_t p = 1, n = TypeQo::NombreArticles(qo); p <= n; ++p)
    if (const std::uint32_t m = TypeQo::ArticleALaPosition(qo, p, 3); m != 0) ordre.push_back(m);
  std::int32_t rang = 0;
  for (const std::uint32_t m : ordre) {
    // The rank advances before the test of the code, so a modality left out keeps its place: with
    // the second of three skipped, the rows carry ranks 1 and 3.
    ++rang;
    if (TModalite::GetCode(d.Base, m).empty() && !c.AvecVide) continue;
    insererConformite(liste, m, rang, jugee, jugee && TModalite::CoEnsDeModalite(d.Base, m),
                      o[OptionModalitesNonConformes] != 0);
  }
}

void RemplirPartiesDeLaClasse(TListeSelection& liste, const TDonneesRemplissages& d) {
  if (d.Base == nullptr || !d.AffichageEleves || d.ClasseCourante == 0) return;
  // The parts of the current student, read once before the loops, decide which rows are ticked.
  const std::vector<std::uint32_t> siennes = TRelationRessourceEleve::PartiesDEleve(d.Base, d.EleveCourant);
  for (const TPartitionDeClasse& p : partitionsDe(d.Base, d.ClasseCourante)) {
    // The heading carries the genre of a part but the number of a partition. EstPartition is what
    // tells the two apart, so Numero must not be read as a part without checking it.
    TypeLigneSelection entete = ligneDe(genrePartie, p.Partition, 0);
    entete.EstPartition = 1;
    entete.Cle2 = p.Rang;
    liste.Inserer(entete);
    std::int32_t rang = 0;
    for (const std::uint32_t partie : p.Parties) {
      TypeLigneSelection l = ligneDe(genrePartie, partie, 0);
      // Parts share Cle2 with their heading and count Cle3 from 1: the second part of the third
      // partition has Cle2 = 3 and Cle3 = 2. Cle1 stays 0 throughout this list.
      l.Cle2 = p.Rang;
      l.Cle3 = ++rang;
      l.Coche = std::find(siennes.begin(), siennes.end(), partie) != siennes.end() ? 1 : 0;
      liste.Inserer(l);
    }
  }
}

void RemplirClassesCorrespondance(TListeSelection& liste, ISourceSelection& source, const TDonneesRemplissages& d) {
  const std::uint32_t vide = source.Vide(genreClasse);
  for (const std::uint32_t classe : source.Elements(genreClasse)) {
    if (classe == vide) continue;
    // Both exclusions below depend on the option and on a base; otherwise every class except the
    // empty one is listed.
    if (d.ClassesSansCorrespondance && d.Base != nullptr) {
      TypeClasse article{};
      // A class whose record cannot be read is not excluded here; it goes on to the test of the
      // pairings.
      if (TAccesClasses::LireArticle(d.Base, classe, article) && article.DivisionGEP != 0) continue;
      // The list of pairings is optional: null excludes nobody.
      if (d.ClassesAppariees != nullptr &&
          std::find(d.ClassesAppariees->begin(), d.ClassesAppariees->end(), classe) != d.ClassesAppariees->end())
        continue;
    }
    liste.Inserer(ligneDe(genreClasse, classe, cleRessource(source, genreClasse, classe)));
  }
}

void RemplirClassesDuPlanning(TListeSelection& liste, ISourceSelection& source, const TDonneesRemplissages& d,
                              const TEtatSelection& etat) {
  if (d.Base == nullptr) return;
  // The extraction option comes from the dialog state here, whereas RemplirClassesDuGroupe takes
  // it from the context.
  const bool extraits = etat.Options[SelectionClasses][OptionUniquementExtraits] != 0;
  const std::uint32_t vide = source.Vide(genreClasse);
  for (const std::uint32_t classe : source.Elements(genreClasse)) {
    if (classe == vide || !extraitOuOption(source, extraits, genreClasse, classe)) continue;
    const bool dansPlanning = contient(d.ClassesPlanning, classe);
    // The partitions of which some parts, not all, are in the planning.
    std::vector<TPartitionDeClasse> partielles;
    for (TPartitionDeClasse& p : partitionsDe(d.Base, classe)) {
      const auto dedans = std::count_if(p.Parties.begin(), p.Parties.end(),
                                        [&](std::uint32_t partie) { return contient(d.PartiesPlanning, partie); });
      // Of a partition of three parts, one or two in the planning keep it; none or all three drop
      // it. The test above zero comes first, so the conversion to unsigned gets a positive count.
      if (dedans > 0 && static_cast<std::size_t>(dedans) < p.Parties.size()) partielles.push_back(std::move(p));
    }
    // A class already in the planning is worth a row only as the heading of a partly used
    // partition.
    if (dansPlanning && partielles.empty()) continue;
    TypeLigneSelection l = ligneDe(genreClasse, classe, cleRessource(source, genreClasse, classe));
    l.EstClasse = 1;
    // A class in the planning appears but cannot be picked; its parts below follow the same rule
    // one by one, so those not yet in the planning stay selectable.
    l.Disponible = l.Selectionnable = dansPlanning ? 0 : 1;
    l.AParties = partielles.empty() ? 0 : 1;
    l.RangCalendrier = source.RangCalendrier(genreClasse, classe);
    liste.Inserer(l);
    for (const TPartitionDeClasse& p : partielles)
      insererParties(liste, source, classe, p, [&](std::uint32_t partie, TypeLigneSelection& r) {
        r.Disponible = r.Selectionnable = contient(d.PartiesPlanning, partie) ? 0 : 1;
        r.RangCalendrier = l.RangCalendrier;
        return true;
      });
  }
}

void RemplirClassesDuGroupe(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c,
                            const TDonneesRemplissages& d) {
  // The availability callback is called without further test below, so the fill stops here when it
  // is not set.
  if (d.Base == nullptr || !d.Disponibilite) return;
  // Set aside: the group's components (a class component sets aside its parts too) and the
  // record's classes and parts.
  std::set<std::uint32_t> classes = d.ClassesFiche, parties = d.PartiesFiche;
  // The components are added to local copies, so the sets of the record in d stay as they were. A
  // component of any genre other than class goes to the parts.
  if (d.GroupeEdite != 0)
    TRelationGroupeComposante::ParcourirComposantesGroupe(d.Base, d.GroupeEdite,
                                                          [&](std::uint8_t genre, std::uint32_t composante) {
                                                            (genre == genreClasse ? classes : parties).insert(composante);
                                                            return 0u;
                                                          });
  for (const std::uint32_t classe : std::vector<std::uint32_t>(classes.begin(), classes.end()))
    for (const std::uint32_t partie : TAccesPartiesDeClasse::PartiesDeClasse(d.Base, classe)) parties.insert(partie);
  // 0, for no edited group or no calendar, lifts the calendar restriction. Otherwise a class with
  // another calendar is dropped along with its parts.
  const std::uint32_t calendrierGroupe = d.GroupeEdite != 0 ? TCalendrier::DeRessource(d.Base, genreGroupe, d.GroupeEdite) : 0;
  const std::uint32_t vide = source.Vide(genreClasse);
  for (const std::uint32_t classe : source.Elements(genreClasse)) {
    if (classe == vide || contient(classes, classe) ||
        !extraitOuOption(source, c.UniquementExtraits, genreClasse, classe))
      continue;
    const std::uint32_t calendrier = TCalendrier::DeRessource(d.Base, genreClasse, classe);
    if (calendrierGroupe != 0 && calendrier != calendrierGroupe) continue;
    std::vector<TPartitionDeClasse> partitions = partitionsDe(d.Base, classe);
    // True as soon as one part of the class, in whichever partition, is set aside. The whole class
    // then overlaps what is already taken, so its row becomes a mere heading without its
    // availability being asked.
    const bool partiesEcartees = std::any_of(partitions.begin(), partitions.end(), [&](const TPartitionDeClasse& p) {
      return std::any_of(p.Parties.begin(), p.Parties.end(), [&](std::uint32_t partie) { return contient(parties, partie); });
    });
    TypeLigneSelection l = ligneDe(genreClasse, classe, cleRessource(source, genreClasse, classe));
    l.EstClasse = 1;
    l.RangCalendrier = source.RangCalendrier(genreClasse, classe);
    if (partiesEcartees) {
      l.Disponible = l.Selectionnable = 0;
    } else {
      // The callback hands back the constraints broken through this variable, reset for each
      // element so that nothing carries over from the one before.
      std::uint64_t enfreintes = 0;
      l.Disponible = l.Selectionnable = d.Disponibilite(genreClasse, classe, enfreintes) ? 1 : 0;
      l.ContraintesEnfreintes = enfreintes;
    }
    liste.Inserer(l);
    bool ajoutees = false;
    // Take partitions {1, 2} and {3, 4} with part 1 set aside: the first is skipped, and the
    // second is listed only if 3 and 4 are both available. With no part set aside, an unavailable
    // 3 would be listed as not selectable beside 4.
    for (const TPartitionDeClasse& p : partitions) {
      if (std::any_of(p.Parties.begin(), p.Parties.end(), [&](std::uint32_t partie) { return contient(parties, partie); }))
        continue;
      // The availability of each part; with parts set aside, only a partition free whole.
      std::vector<std::pair<bool, std::uint64_t>> libres;
      for (const std::uint32_t partie : p.Parties) {
        std::uint64_t enfreintes = 0;
        const bool libre = d.Disponibilite(genrePartie, partie, enfreintes);
        libres.emplace_back(libre, enfreintes);
      }
      if (partiesEcartees && !std::all_of(libres.begin(), libres.end(), [](const auto& e) { return e.first; })) continue;
      // This index runs in step with the rows of insererParties, so the callback must advance it
      // for each part and never return early.
      std::size_t i = 0;
      insererParties(liste, source, classe, p, [&](std::uint32_t, TypeLigneSelection& r) {
        r.Disponible = r.Selectionnable = libres[i].first ? 1 : 0;
        r.ContraintesEnfreintes = libres[i].second;
        r.RangCalendrier = l.RangCalendrier;
        ++i;
        return true;
      });
      ajoutees = ajoutees || !p.Parties.empty();
    }
    // Whether parts follow is known only after the partitions have been examined, while the class
    // row had to be inserted before them. The row is therefore found again, copied, marked and
    // written back.
    if (ajoutees && liste.AllerALigne(liste.LigneDeElement(genreClasse, classe))) {
      TypeLigneSelection m = *liste.Courante();
      m.AParties = 1;
      liste.ModifierCourante(m);
    }
  }
}

// Bit k of a MEF's value stands for modality k. In the result, Conformite is 1 for a modality
// every class reaches, 2 when all classes have MEF but share no modality, and 0 when conformity
// cannot be judged. Example: with MEF 10 holding 5 (modalities 0 and 2), MEF 20 holding 2, and
// classes {10} and {10, 20}, the rows are {0, 1} and {2, 1}; modality 1 fails on the first class.
std::vector<TLigneMatiereMEF> LignesMatiereMEF(const std::map<std::uint32_t, std::uint8_t>& modalitesParMEF,
                                               const std::vector<std::vector<std::uint32_t>>& mefDesClasses,
                                               bool conformesMEF) {
  // Must agree with the bound of 6 on ModaliteDElection in RemplirMatieresMEF; six modalities fit
  // the 8-bit mask.
  constexpr std::uint8_t modalites = 6;
  std::vector<TLigneMatiereMEF> lignes;
  const auto modalitesDe = [&](std::uint32_t mef) {
    const auto i = modalitesParMEF.find(mef);
    return i != modalitesParMEF.end() ? i->second : std::uint8_t{0};
  };
  // With no class to judge against, the modalities of all MEF are merged: 1 and 4 give 5, hence
  // rows for 0 and 2. A subject linked to no MEF gets no row at all.
  if (mefDesClasses.empty()) {
    std::uint8_t toutes = 0;
    for (const auto& [mef, bits] : modalitesParMEF) toutes |= bits;
    for (std::uint8_t k = 0; k < modalites; ++k)
      if ((toutes & (1u << k)) != 0) lignes.push_back({k, 0});
    return lignes;
  }
  // A class with an empty MEF list reaches no modality, so a single such class makes this loop
  // yield nothing and leaves the decision to the cases below.
  for (std::uint8_t k = 0; k < modalites; ++k) {
    // Reached by every class: one of its MEF holds the subject with that modality.
    const bool atteinte = std::all_of(mefDesClasses.begin(), mefDesClasses.end(), [&](const auto& mefs) {
      return std::any_of(mefs.begin(), mefs.end(), [&](std::uint32_t m) { return (modalitesDe(m) & (1u << k)) != 0; });
    });
    if (atteinte) lignes.push_back({k, 1});
  }
  if (!lignes.empty()) return lignes;
  // When all classes have MEF, conformesMEF decides between no row and one row marked 2. When at
  // least one class has none, the subject keeps one unjudged row, whatever conformesMEF says.
  const bool toutesOntMEF =
      std::none_of(mefDesClasses.begin(), mefDesClasses.end(), [](const auto& mefs) { return mefs.empty(); });
  if (toutesOntMEF && !conformesMEF)
    lignes.push_back({0, 2});
  else if (!toutesOntMEF)
    lignes.push_back({0, 0});
  return lignes;
}

void RemplirMatieresMEF(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c,
                        const TDonneesRemplissages& d) {
  // The subjects the plain fill lists, with their keys.
  TListeSelection matieres;
  // The plain fill goes to a temporary list whose rows are copied out, so each subject can then be
  // inserted once per modality with its other fields unchanged.
  RemplirMatieresSimples(matieres, source, c);
  std::vector<TypeLigneSelection> lues;
  matieres.PourChaqueLigne([&](TListeSelection& l) {
    lues.push_back(*l.Courante());
    return 0;
  });
  // The administration MEF of the record's classes (a part stands for its class).
  std::set<std::uint32_t> classes = d.ClassesFiche;
  if (d.Base != nullptr)
    for (const std::uint32_t p : d.PartiesFiche) classes.insert(TAccesPartiesDeClasse::GetClasse(d.Base, p));
  // Number 0 stands for no class; left in, it would count as one more class in the test that
  // requires every class to reach the modality.
  classes.erase(0);
  std::vector<std::vector<std::uint32_t>> mefDesClasses;
  for (const std::uint32_t classe : classes) {
    TypeClasse article{};
    // A class that cannot be read or has no division still adds an empty list. Leaving it out
    // would let the remaining classes alone make a subject look conforming.
    const bool lue = d.Base != nullptr && TAccesClasses::LireArticle(d.Base, classe, article);
    mefDesClasses.push_back(lue && article.DivisionGEP != 0 ? ListeMEFGEPDeDivision(d.Base, article.DivisionGEP)
                                                             : std::vector<std::uint32_t>{});
  }
  const std::uint32_t vide = source.Vide(GenreSourceMatieres);
  for (const TypeLigneSelection& m : lues) {
    if (m.Numero == vide) {
      liste.Inserer(m);  // the empty subject stays one plain row
      continue;
    }
    std::map<std::uint32_t, std::uint8_t> modalitesParMEF;
    if (d.Base != nullptr)
      TRelationMatiereMatiereGEP::ParcourirMatieresGEPDeMatiere(d.Base, m.Numero, [&](std::uint32_t matiereGEP) {
        for (const std::uint32_t r : TRelationMatiereMEFGEP::ListeDeMatiereGEP(d.Base, matiereGEP)) {
          TypeRelationMatiereMEFGEP lien{};
          // The bound keeps the shift within the mask. Links accumulate by MEF, since several GEP
          // subjects may lead to the same one: modalities 0 and 2 give 1 | 4 = 5.
          if (TRelationMatiereMEFGEP::LireArticle(d.Base, r, lien) && lien.ModaliteDElection < 6)
            modalitesParMEF[lien.MEFGEP] |= static_cast<std::uint8_t>(1u << lien.ModaliteDElection);
        }
        return false;
      });
    // One subject may give several rows with the same Numero, told apart by Rang, which receives
    // the modality.
    for (const TLigneMatiereMEF& e : LignesMatiereMEF(modalitesParMEF, mefDesClasses, d.ConformesMEF)) {
      TypeLigneSelection l = m;
      l.Rang = e.Modalite;
      l.Conformite = e.Conformite;
      liste.Inserer(l);
    }
  }
}

// Replaces both sets rather than adding to them; elements of other lists and empty elements are
// ignored.
void ClassesEtPartiesDeFiche(const TypeFicheCours& fiche, TDonneesRemplissages& d) {
  d.ClassesFiche.clear();
  d.PartiesFiche.clear();
  for (const TypeElementFicheCours& e : fiche.Elements) {
    if (ElementEstVide(e)) continue;
    if (e.Liste == ListeDeGenreFicheCours(genreClasse)) d.ClassesFiche.insert(e.Numero);
    if (e.Liste == ListeDeGenreFicheCours(genrePartie)) d.PartiesFiche.insert(e.Numero);
  }
}

void PreparerFicheDuGroupe(TContexteDialoguesCours& contexte, std::uint32_t groupe, TypeFicheCours& fiche,
                           TDonneesRemplissages& d) {
  InitialiserTypeFicheCours(contexte, fiche);
  d.GroupeEdite = groupe;
  // The base of the data takes precedence, that of the context being the fallback. With neither,
  // or with group 0, no course is added but the record is still initialised and synthesised, and
  // the two sets are rebuilt from it.
  TNetBase* base = d.Base != nullptr ? d.Base : contexte.Base;
  if (base != nullptr && groupe != 0)
    for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
             base, genreGroupe, groupe, {0, 1, 2, 3, 4}, TypeDomaineHebdomadaire::AnneeEntiere(), 0)) {
      // A child course is replaced by its parent, so the record is built from the parent courses.
      const std::uint32_t cours = TCours::GetParente(base, v.Cours) == PC_CoursFils ? TCours::GetCoursPere(base, v.Cours)
                                                                                  : v.Cours;
      AjouterCoursFicheCours(contexte, cours, false, fiche, TypeDomaineHebdomadaire::AnneeEntiere());
    }
  ActualiserSyntheseFicheCours(contexte, fiche);
  // Comes last because it reads the elements of the record as the additions and the synthesis have
  // left them.
  ClassesEtPartiesDeFiche(fiche, d);
}

void InstallerRemplissagesSelection(TRemplisseursSelection& r, ISourceSelection& source,
                                    const TDonneesRemplissages& donnees, TEtatSelection& etat) {
  // The callbacks keep these addresses, so donnees, source and etat must outlive r. In return, a
  // change made to the data after installation is seen by the next fill.
  const TDonneesRemplissages* d = &donnees;
  ISourceSelection* s = &source;
  TEtatSelection* e = &etat;
  r.Ponderations = [d, e](TListeSelection& l, const TContexteSelection& c) { RemplirPonderationsSelection(l, c, *d, *e); };
  r.Modalites = [d, e](TListeSelection& l, const TContexteSelection& c) { RemplirModalitesSelection(l, c, *d, *e); };
  r.MatieresMEF = [d, s](TListeSelection& l, const TContexteSelection& c) { RemplirMatieresMEF(l, *s, c, *d); };
  r.PartiesDeLaClasse = [d](TListeSelection& l, const TContexteSelection&) { RemplirPartiesDeLaClasse(l, *d); };
  r.ClassesCorrespondance = [d, s](TListeSelection& l, const TContexteSelection&) {
    RemplirClassesCorrespondance(l, *s, *d);
  };
  r.ClassesDuPlanning = [d, s, e](TListeSelection& l, const TContexteSelection&) {
    RemplirClassesDuPlanning(l, *s, *d, *e);
  };
  // Tested at installation: without an availability callback at this moment, r.ClassesDuGroupe is
  // left as it was, and setting one later does not install the fill.
  if (donnees.Disponibilite)
    r.ClassesDuGroupe = [d, s](TListeSelection& l, const TContexteSelection& c) { RemplirClassesDuGroupe(l, *s, c, *d); };
}

}  // namespace brevanor
