/*
 * Turns a student's record, links and labels into display texts for one year kind, and edits that
 * year for a group of students. AnalyserSelection has to run first: it stores the selection, the
 * lists and the items that the later methods read. List, class, date and option changes are
 * wrapped as sends and pass through Envoyer, while the repeating and transport states go through
 * MultiSelection. Option changes are planned from the links as they stand before anything is sent,
 * and the grid is then read again from the base. Year kinds other than 0 and 1 are treated as 0 by
 * the entry points that read or write student records.
 */
#include "ui/sheets/students/models/PanneauAnneeEleve.h"

#include <algorithm>

#include "core/objects/Classe.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/Mef.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"
#include "platform/Texte.h"
#include "ui/resources/models/ActionsEleves.h"
#include "ui/sheets/models/FichesIdentite.h"
#include "ui/sheets/students/models/CadreAnneeEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

// This text has three uses that must agree: item 0 of each list, the class shown when names
// differ, and the text AppliquerClasse compares with to send nothing.
constexpr TChaineDeRessource RS_paeTelQuel{"FicheZOK_FrameAnneeIdentEleve_RS_TelQuel", "Tel quel"};
constexpr TChaineDeRessource RS_paeAucunStatut{"FicheZOK_FrameAnneeIdentEleve_RS_AucunStatut", "Aucun statut"};
constexpr TChaineDeRessource RS_paeAnnee{"FicheZOK_FrameAnneeIdentEleve_RS_Annee", "Année"};
constexpr TChaineDeRessource RS_paeRedoublantTitre{"FicheZOK_FrameAnneeIdentEleve_RS_RedoublantTitre", "Redoublant"};
constexpr TChaineDeRessource RS_paeRedoublant{"FicheZOK_FrameAnneeIdentEleve_RS_Redoublant", "redoublant"};
constexpr TChaineDeRessource RS_paeRedoublants{"FicheZOK_FrameAnneeIdentEleve_RS_Redoublants", "redoublants"};
// Ends with a blank that the sentence relies on, whereas "au" has none and gets its blanks where
// the sentence is built. A translation has to keep this final blank.
constexpr TChaineDeRessource RS_paeScolariseDu{"FicheZOK_FrameAnneeIdentEleve_RS_ScolariseDu", "Scolarisé du "};
constexpr TChaineDeRessource RS_paeAu{"FicheZOK_FrameAnneeIdentEleve_RS_Au", "au"};
constexpr TChaineDeRessource RS_paeMultiple{"FicheZOK_FrameAnneeIdentEleve_RS_Multiple", "Multiple"};
// A plain constant rather than a translated resource. It marks in CodeOption the same case that
// RS_paeMultiple marks in IntituleOption.
constexpr const char* paeCodeMultiple = "+++";

// One year when both are equal, otherwise two: 2024 and 2025 give "2024/2025", 2024 and 2024 give
// "2024".
std::string paeAnnees(const TAnneesTitreEleve& a) {
  std::string t = std::to_string(a.Debut);
  if (a.Fin != a.Debut) t += "/" + std::to_string(a.Fin);
  return t;
}

std::string paeDate(double date) {
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, date);
}

// The result indexes InfosScolarite and is shifted into a mask, so any value above 1 falls back to
// the current year, 0.
std::uint8_t paeGenre(std::uint8_t genreAnnee) { return genreAnnee <= 1 ? genreAnnee : 0; }

// Rank → link of the student's options of the year kind.
std::map<std::int32_t, TypeRelationMatiereEleve> paeLiens(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee) {
  std::map<std::int32_t, TypeRelationMatiereEleve> liens;
  // The last argument is a mask of year kinds, not a kind: kind 0 asks for 1, kind 1 asks for 2.
  // The kind is checked again on each link read, and a link that cannot be read is passed over.
  for (const std::uint32_t l : TRelationMatiereEleve::RelationsDEleve(base, eleve, static_cast<std::uint8_t>(1u << genreAnnee))) {
    TypeRelationMatiereEleve r;
    if (TRelationMatiereEleve::Lire(base, l, r) && r.GenreAnnee == genreAnnee) {
      // Position is overwritten in this local copy with the link's own number. Callers take it
      // from there to name the links to move, change or delete, so it no longer holds what was
      // read from the base.
      r.Position = static_cast<std::int32_t>(l);
      liens[r.Ordre] = r;
    }
  }
  return liens;
}

}  // namespace

// Only the years of the dates count. A school year from September 2024 to July 2025 gives 2024 and
// 2025 for kind 0, 2023 and 2024 for kind 1.
TAnneesTitreEleve AnneesTitreEleve(double debutAnnee, double finAnnee, std::uint8_t genreAnnee) {
  const std::int32_t moins = genreAnnee == 1 ? 1 : 0;
  return {platform::DecoderDate(debutAnnee).Annee - moins, platform::DecoderDate(finAnnee).Annee - moins};
}

TAnneesTitreEleve AnneesTitreEleve(TNetBase* base, std::uint8_t genreAnnee) {
  auto* zok = ConversionDynamique<TNetBaseZoK>(base);
  // The pair then stays 0 and 0, which paeAnnees writes as the single text "0".
  if (zok == nullptr) return {};
  return AnneesTitreEleve(zok->Infos().DebutAnnee(), zok->Infos().FinAnnee(), genreAnnee);
}

std::string TitreAnneeUnEleve(const TAnneesTitreEleve& annees, bool redoublant) {
  std::string t = TraduireOuCle("FicAffInfosEleveIdentAnneeEnCours") + " " + paeAnnees(annees);
  if (redoublant) t += " - " + TexteRessource(RS_paeRedoublantTitre);
  return t;
}

std::string TitreAnneeSelection(const TAnneesTitreEleve& annees, std::size_t redoublants) {
  std::string t = TexteRessource(RS_paeAnnee) + " " + paeAnnees(annees);
  if (redoublants == 1) t += " (1 " + TexteRessource(RS_paeRedoublant) + ")";
  else if (redoublants > 1) t += " (" + std::to_string(redoublants) + " " + TexteRessource(RS_paeRedoublants) + ")";
  return t;
}

TVueAnneeEleve LireVueAnneeEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee) {
  TVueAnneeEleve v;
  const std::uint8_t genre = paeGenre(genreAnnee);
  TypeEleve e;
  // A student that cannot be read gives the default view: Existe false and every text empty.
  if (!TEleve::LireArticle(base, eleve, e)) return v;
  v.Existe = true;
  const TypeInfosScolarite& a = e.InfosScolarite[genre];
  v.Redoublant = a.Redoublant != 0;
  v.Transport = e.AdhesionTransport != 0;
  if (genre == 0) {
    // The current class comes from the student's links, not from his record; without a class the
    // text stays empty.
    const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve);
    if (classe != 0) v.Classe = TAccesClasses::GetNom(base, classe);
  } else {
    v.Classe = LireTexteCourt(&a.NomClasse);
  }
  if (a.Regime != 0) v.Regime = TListeLibellee::GetLibelle(GenreRegime, base, a.Regime);
  if (a.RegimeSortie != 0) v.RegimeSortie = TRegimeSortie::GetLibelle(base, a.RegimeSortie);
  if (a.DateDebutScolarite != 0 && a.DateFinScolarite != 0)
    v.Scolarite = TexteRessource(RS_paeScolariseDu) + paeDate(a.DateDebutScolarite) + " " + TexteRessource(RS_paeAu) +
                  " " + paeDate(a.DateFinScolarite);
  if (a.StatutEleve != 0) v.Statut = TListeLibellee::GetLibelle(GenreStatutEleve, base, a.StatutEleve);
  // No training is marked by TMEF::NumeroVide(), not by a literal 0 as for the regimes and the
  // status.
  if (a.MEF != TMEF::NumeroVide()) v.Formation = TMEF::GetLibelleLong(base, a.MEF);
  // Tests the label rather than the number, so a training whose label is empty gets no caption
  // either.
  if (!v.Formation.empty()) v.LibelleFormation = TraduireOuCle("FicAffInfosEleveIdentFormation") + " :";
  const auto options = TRelationMatiereEleve::MatieresParOrdre(base, eleve, genre);
  if (!options.empty()) v.LibelleOptions = TraduireOuCle("FicAffInfosEleveIdentOptions") + " :";
  // Ranks without a usable subject leave no gap. With subjects 45 at rank 1 and 52 at rank 4,
  // Options holds two labels, so an index in Options is not a rank.
  for (std::int32_t rang = 1; rang <= TModelePanneauAnnee::NombreRangs; ++rang) {
    const auto o = options.find(rang);
    if (o != options.end() && o->second > 1) v.Options.push_back(TMatiere::LibelleDe(base, o->second));
  }
  // PartiesDEleve takes no year kind, so the class parts are read for the current year only and
  // stay empty for the previous one.
  if (genre == 0) {
    TLibellesRessources libelles(base);
    for (const std::uint32_t p : TRelationRessourceEleve::PartiesDEleve(base, eleve))
      v.Parties.push_back(libelles.LibelleRessource(3, p, 0, 1));
  }
  return v;
}

TModelePanneauAnnee::TModelePanneauAnnee(TNetBase* base, std::uint8_t genreAnnee)
    : AnneeEdition(paeGenre(genreAnnee)), MultiSelection(base, paeGenre(genreAnnee)), Base(base) {
  // The handler captures the base pointer and not the model, so it does not depend on the model's
  // address. The base must stay alive as long as the handler can be called.
  MultiSelection.SurRefus = [base](TResultatParCode* refus) { SignalerRefusEleve(base, refus); };
}

void TModelePanneauAnnee::AnalyserSelection(const std::vector<std::uint32_t>& selection) {
  // Kept before anything else because ChargerOptionsSelection, at the end, and every later send
  // work on this member.
  Selection = selection;
  const TListeGenre::value_type telQuel{TexteRessource(RS_paeTelQuel), 0};
  Listes[Indice(ListeAnneeMulti::Formation)] = ListeFormationsEleve(Base);
  Listes[Indice(ListeAnneeMulti::Regime)] = LignesChoixRegime(Base, false);
  Listes[Indice(ListeAnneeMulti::RegimeSortie)] = LignesChoixRegime(Base, true);
  TListeGenre statuts = TListeLibellee::RemplirListe(GenreStatutEleve, Base, false);
  // Goes in at the front here, then the loop below puts "Tel quel" before it: "Aucun statut" ends
  // as item 1 with value 0.
  statuts.insert(statuts.begin(), {TexteRessource(RS_paeAucunStatut), 0});
  Listes[Indice(ListeAnneeMulti::Statut)] = std::move(statuts);
  for (auto& l : Listes) l.insert(l.begin(), telQuel);

  MultiSelection.Analyser(selection);
  Redoublants = MultiSelection.NombreRedoublants();
  TypeEleve premier;
  // When the selection is empty or its first student cannot be read, the items become 0, the class
  // empty and both dates 0. The values of premier are used only when this is true.
  const bool lu = !selection.empty() && TEleve::LireArticle(Base, selection.front(), premier);
  const TypeInfosScolarite& a = premier.InfosScolarite[AnneeEdition];
  // These values and the difference flags below run parallel to Listes, in the order of the
  // ListeAnneeMulti tags less one: training, regime, exit regime, status. A new list needs its
  // entry at the same place in both arrays. The lists must already be filled, since each value is
  // looked up in its own list.
  const std::uint32_t valeurs[] = {a.MEF, a.Regime, a.RegimeSortie, a.StatutEleve};
  const std::uint8_t differences[] = {DiffFormation, DiffRegime, DiffRegimeSortie, DiffStatut};
  for (std::size_t i = 0; i < Listes.size(); ++i)
    Items[i] = lu ? ItemMultiSelection(Listes[i], MultiSelection.Differences[differences[i]] != 0, valeurs[i]) : 0;
  Classe = !lu ? std::string()
               : MultiSelection.Differences[DiffTexteClasse] != 0 ? TexteRessource(RS_paeTelQuel)
                                                                  : LireTexteCourt(&a.NomClasse);
  DateDebut = lu && MultiSelection.Differences[DiffDateDebut] == 0 && a.DateDebutScolarite > 0 ? a.DateDebutScolarite : 0;
  DateFin = lu && MultiSelection.Differences[DiffDateFin] == 0 && a.DateFinScolarite > 0 ? a.DateFinScolarite : 0;
  ChargerOptionsSelection();
}

void TModelePanneauAnnee::AppliquerRedoublant(std::int32_t choix) {
  if (choix < 0 || choix > 2) return;
  if (!MultiSelection.AppliquerRedoublant(choix)) return;  // refused: nothing changed
  const auto& r = MultiSelection.Redoublant;
  // The two groups are those of the last analysis: r[1] the repeating students, r[0] the others.
  // With 5 students of whom 2 repeat, choice 0 counts 0, choice 1 counts 5 and choice 2 counts 2.
  Redoublants = choix == 0 ? 0 : choix == 1 ? r[0].size() + r[1].size() : r[1].size();
}

// The comparison is exact, case included. "Tel quel" gives 0, which ChoisirItem refuses just as it
// refuses -1.
int TModelePanneauAnnee::ItemDeTexte(ListeAnneeMulti liste, const std::string& texte) const {
  const TListeGenre& l = Liste(liste);
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].first == texte) return static_cast<int>(i);
  return -1;
}

// An empty selection returns false before any transaction is opened.
bool TModelePanneauAnnee::Envoyer(const TEnvoisCadre& envois) {
  return !Selection.empty() && EnvoyerEnTransaction(Base, envois, TexteEleveExistant());
}

// Only the base is changed: Items keeps what the last analysis set, so Item() shows the new choice
// only after AnalyserSelection runs again.
bool TModelePanneauAnnee::ChoisirItem(ListeAnneeMulti liste, int item) {
  const TListeGenre& l = Liste(liste);
  if (item <= 0 || static_cast<std::size_t>(item) >= l.size()) return false;
  const std::uint32_t valeur = l[static_cast<std::size_t>(item)].second;
  // A local copy, so that the [=] lambdas capture the number itself; naming the member
  // AnneeEdition in them would capture this instead.
  const std::uint8_t annee = AnneeEdition;
  switch (liste) {
    case ListeAnneeMulti::Formation:
      return Envoyer({EnvoiTableauEleves(Base, Selection, [=](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) {
        return TEleve::ModifierMEFTableau(b, t, valeur, annee, r);
      })});
    case ListeAnneeMulti::Regime:
      return Envoyer({EnvoiTableauEleves(Base, Selection, [=](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) {
        return TEleve::ModifierRegimeTableau(b, t, valeur, annee, r);
      })});
    case ListeAnneeMulti::RegimeSortie:
      return Envoyer({EnvoiTableauEleves(Base, Selection, [=](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) {
        return TEleve::ModifierRegimeSortieTableau(b, t, valeur, annee, r);
      })});
    case ListeAnneeMulti::Statut:
      return Envoyer({EnvoiTableauEleves(Base, Selection, [=](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) {
        return TEleve::ModifierStatutEleveTableau(b, t, valeur, annee, r);
      })});
  }
  return false;
}

bool TModelePanneauAnnee::AppliquerClasse(const std::string& texte) {
  if (texte == TexteRessource(RS_paeTelQuel)) return false;
  // The cut name is both sent and kept in Classe, so the two agree: 20 characters typed give the
  // first 16 in each. Classe changes only once the sending is accepted.
  const std::string nom = platform::PremiersCaracteres(texte, LongueurClasse);
  const std::uint8_t annee = AnneeEdition;
  if (!Envoyer({EnvoiTableauEleves(Base, Selection, [=](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) {
        return TEleve::ModifierNomClasseTableau(b, t, nom, annee, r);
      })}))
    return false;
  Classe = nom;
  return true;
}

// The common date follows the base: after a refusal DateDebut keeps its former value.
bool TModelePanneauAnnee::AppliquerDateDebut(double date) {
  const std::uint8_t annee = AnneeEdition;
  if (!Envoyer({EnvoiTableauEleves(Base, Selection, [=](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) {
        return TEleve::ModifierDateDebutScolariteTableau(b, t, date, annee, r);
      })}))
    return false;
  DateDebut = date;
  return true;
}

bool TModelePanneauAnnee::AppliquerDateFin(double date) {
  const std::uint8_t annee = AnneeEdition;
  if (!Envoyer({EnvoiTableauEleves(Base, Selection, [=](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) {
        return TEleve::ModifierDateFinScolariteTableau(b, t, date, annee, r);
      })}))
    return false;
  DateFin = date;
  return true;
}

void TModelePanneauAnnee::ChargerOptionsSelection() {
  // Emptied first because this runs again after each option assignment; otherwise students would
  // stay listed under subjects they no longer have.
  for (auto& rang : OptionsSelection) rang.clear();
  // Rank r is stored at index r - 1, and links of other ranks are ignored. If students 7 and 9
  // both have subject 45 at rank 2, OptionsSelection[1] is {45: {7, 9}}. A student with nothing at
  // a rank appears in none of its sets.
  for (const std::uint32_t eleve : Selection)
    for (const auto& [rang, lien] : paeLiens(Base, eleve, AnneeEdition))
      if (rang >= 1 && rang <= NombreRangs) OptionsSelection[static_cast<std::size_t>(rang - 1)][lien.Matiere].insert(eleve);
}

std::string TModelePanneauAnnee::CodeOption(std::int32_t rang) const {
  if (rang < 1 || rang > NombreRangs) return {};
  const auto& m = OptionsSelection[static_cast<std::size_t>(rang - 1)];
  if (m.empty()) return {};
  // One subject in the map means that the students having an option at this rank agree. Selected
  // students with nothing there do not turn the answer into "+++".
  return m.size() == 1 ? TMatiere::GetCode(Base, m.begin()->first) : std::string(paeCodeMultiple);
}

std::string TModelePanneauAnnee::IntituleOption(std::int32_t rang) const {
  if (rang < 1 || rang > NombreRangs) return {};
  const auto& m = OptionsSelection[static_cast<std::size_t>(rang - 1)];
  if (m.empty()) return {};
  return m.size() == 1 ? TMatiere::LibelleDe(Base, m.begin()->first) : TexteRessource(RS_paeMultiple);
}

// Only reads and sorts; the caller does the sending. For subject 45 at rank 3: a student with 45
// already there needs nothing; with 45 at rank 1 and 52 at rank 3, the link of 45 goes to Deplacer
// and that of 52 to Supprimer; with only 52 at rank 3, that link goes to Changer; with only 45 at
// rank 1, it goes to Deplacer; with neither, the student goes to ACreer.
TAffectationOptions PreparerAffectationOptions(TNetBase* base, const std::vector<std::uint32_t>& eleves,
                                               std::uint8_t genreAnnee, std::uint32_t matiere, std::int32_t rang) {
  TAffectationOptions a;
  const std::uint8_t genre = paeGenre(genreAnnee);
  for (const std::uint32_t eleve : eleves) {
    const auto liens = paeLiens(base, eleve, genre);
    const auto auRang = liens.find(rang);
    if (auRang != liens.end() && auRang->second.Matiere == matiere) continue;
    bool deplace = false;
    for (const auto& [r, lien] : liens)
      if (r != rang && lien.Matiere == matiere) {
        a.Deplacer.push_back(static_cast<std::uint32_t>(lien.Position));
        deplace = true;
      }
    // Once the subject's own link is moving to this rank, the link already there has to go;
    // changing its subject as well would give the student the same subject twice.
    if (auRang != liens.end()) (deplace ? a.Supprimer : a.Changer).push_back(static_cast<std::uint32_t>(auRang->second.Position));
    else if (!deplace) a.ACreer.push_back(eleve);
  }
  return a;
}

bool TModelePanneauAnnee::AffecterOptionSelection(std::uint32_t matiere, std::int32_t rang) {
  // Number 0 is refused here and differs from the empty subject tested below, which is a valid
  // choice that clears the rank.
  if (matiere == 0 || rang < 1 || rang > NombreRangs) return false;
  const std::uint8_t annee = AnneeEdition;
  TEnvoisCadre envois;
  if (matiere == TMatiere::NumeroVide(Base)) {
    // The empty subject only takes rank r away: every link of that rank, whatever its subject.
    std::vector<std::uint32_t> liens;
    for (const std::uint32_t eleve : Selection) {
      const auto l = paeLiens(Base, eleve, annee);
      if (const auto i = l.find(rang); i != l.end()) liens.push_back(static_cast<std::uint32_t>(i->second.Position));
    }
    if (!liens.empty())
      envois.push_back([this, liens](TResultatParCode** r) { return SupprimerTableauDeRelationsMatiereEleve(Base, liens, r); });
  } else {
    // All four lists are settled before the first send, so no order is computed from a
    // half-changed base.
    const TAffectationOptions a = PreparerAffectationOptions(Base, Selection, annee, matiere, rang);
    // Deletions are queued before moves, so the old link leaves the rank before the subject's link
    // takes it. Each lambda copies its list because a ends with this block, before Envoyer runs
    // them.
    if (!a.Supprimer.empty())
      envois.push_back([this, l = a.Supprimer](TResultatParCode** r) { return SupprimerTableauDeRelationsMatiereEleve(Base, l, r); });
    if (!a.Deplacer.empty())
      envois.push_back([this, l = a.Deplacer, rang](TResultatParCode** r) {
        return ModifierOrdreTableauRelationsMatiereEleve(Base, l, rang, r);
      });
    if (!a.Changer.empty())
      envois.push_back([this, l = a.Changer, matiere](TResultatParCode** r) {
        return ModifierMatiereTableauRelationsMatiereEleve(Base, l, matiere, 0, r);
      });
    if (!a.ACreer.empty())
      envois.push_back([this, l = a.ACreer, matiere, rang, annee](TResultatParCode** r) {
        return CreerRelationsMatiereTableauEleves(Base, matiere, l, rang, annee, 0, r);
      });
  }
  const bool ok = Envoyer(envois);
  // Reloaded after a refusal as well as after success, so the grid shows what the base holds. The
  // result is kept beforehand, because it speaks of the sending and not of the reload.
  ChargerOptionsSelection();
  return ok;
}

}  // namespace brevanor

namespace brevanor {
bool GestionElevesPanneauAnnee(TNetBase* base) {
  auto* zok = ConversionDynamique<TNetBaseZoK>(base);
  return zok != nullptr && LireChamp<ChampGestionEleves>(zok->Infos());
}
}  // namespace brevanor
