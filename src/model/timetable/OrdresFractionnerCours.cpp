/*
 * Runs two orders on courses. One hands a split to the engine services inside a nested
 * transaction; the other writes one field course by course, asking the same services for a split
 * when a course has weeks outside the change. Requests carry idents, turned back into record
 * numbers of the local base on reading, and must be read in the order they were written. A
 * value-mode field number leads to one entry of the course declaration, which gives both the
 * record kind and the place in memory to write. Refusals are left in the orders' outputs, so a nil
 * result alone does not mean that everything was changed.
 */
#include "model/timetable/OrdresFractionnerCours.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/ServicesMoteur.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetQo.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreFractionnerCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreModifierCoursSurDomaine, TOrdreEmploiDuTemps)

namespace {

// The refusal codes of the field change.
constexpr std::uint8_t fractRefusInexistant = 1, fractRefusCoEnseignement = 13, fractRefusFils = 24,
                       fractRefusCopie = 29;

// The value-mode fields: the course field and whether 0 (none) is accepted.
struct TChampValeurFract {
  // Compared exactly with the names in the course declaration; a name not found there makes the
  // field unknown.
  const char* Champ;
  bool ZeroAdmis;
};
// The position in this array is the field number on the wire, so the order must follow
// ChampValeurCours: CVC_Alternance is 3 and finds "Alternance", for which 0 is accepted.
constexpr std::array<TChampValeurFract, 6> fractChampsValeur{{{"Discipline", false},
                                                              {"Site", true},
                                                              {"Ponderation", false},
                                                              {"Alternance", true},
                                                              {"Modalite", false},
                                                              {"LibelleCours", true}}};

// The course declaration's field of a value-mode field; nil for an unknown one. The
// declaration is fixed for the program: each field is looked up by its name once.
const TChampGenre* fractChamp(std::uint8_t champ) {
  using TChampsTrouves = std::array<const TChampGenre*, fractChampsValeur.size()>;
  // Filled on the first call and shared by every later one. An entry whose name matches nothing
  // stays nil, which callers treat like a number out of range.
  static const TChampsTrouves trouves = [] {
    TChampsTrouves t{};
    for (std::size_t i = 0; i < t.size(); ++i)
      for (const TChampGenre& c : GenreCours.Champs)
        if (std::strcmp(c.Nom, fractChampsValeur[i].Champ) == 0) {
          t[i] = &c;
          break;
        }
    return t;
  }();
  return champ < trouves.size() ? trouves[champ] : nullptr;
}

// Nil without a base, for an unknown field, or when the table of that kind is not a TNetQo.
TNetQo* fractTableDuChamp(TNetBase* base, std::uint8_t champ) {
  const TChampGenre* c = fractChamp(champ);
  return base != nullptr && c != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom(c->Genre)) : nullptr;
}

// Copies the four bytes at the field's offset in the record, so it fits only fields that hold a
// 4-byte record number.
std::uint32_t fractLireChamp(const TypeCours& cours, const TChampGenre& champ) {
  std::uint32_t v = 0;
  std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&cours) + champ.Memoire, sizeof v);
  return v;
}

// Changes the record in memory only; the caller must still save it through
// EnregistrerCoursCourant.
void fractEcrireChamp(TypeCours& cours, const TChampGenre& champ, std::uint32_t valeur) {
  std::memcpy(reinterpret_cast<std::uint8_t*>(&cours) + champ.Memoire, &valeur, sizeof valeur);
}

void fractLireCardinal(IFormatter* f, std::uint32_t& valeur) {
  if (f->LireCardinal(valeur) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

// Nil when the order has no context; both orders then answer TErreurNonImplemente at the point
// where they need a split.
IServicesMoteur* fractMoteur(const TOrdreEmploiDuTemps& ordre) {
  TContexteApplication* contexte = ordre.Contexte();
  return contexte != nullptr ? ServicesMoteur(*contexte, static_cast<std::int32_t>(ordre.GetNumeroBase())) : nullptr;
}

}  // namespace

const char* GenreChampValeurCours(std::uint8_t champ) {
  const TChampGenre* c = fractChamp(champ);
  return c != nullptr ? c->Genre : nullptr;
}

// ---------------------------------------------------------------------------
// Splitting one course

void TOrdreFractionnerCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  (void)f->EcrireCardinal(TCours::GetIdent(NetBase(), Cours));
  fluxemploidutemps::EcrireDomaine(f, Semaines);
}

// An ident is not checked here: Traiter answers TErreurArticleInexistant when the number is 0 or
// its course cannot be read.
void TOrdreFractionnerCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  std::uint32_t ident = 0;
  fractLireCardinal(f, ident);
  Cours = TCours::NumeroDIdent(NetBase(), ident);
  fluxemploidutemps::LireDomaine(f, Semaines);
}

void TOrdreFractionnerCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  fluxemploidutemps::EcrireEnsemble(f, &Code, sizeof Code);
}

void TOrdreFractionnerCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  fluxemploidutemps::LireEnsemble(f, &Code, sizeof Code);
}

TResultat* TOrdreFractionnerCours::Traiter() {
  Code = 0;
  TNetBaseZoK* base = NetBase();
  TypeCours article;
  if (base == nullptr || Cours == 0 || !TCours::Lire(base, Cours, article)) return Creer<TErreurArticleInexistant>();
  // The weeks must come back unchanged once extended to the periods they meet. If a period covers
  // weeks 1 to 4, asking for weeks 1 and 2 gives 1 to 4, which differs, so the order is refused
  // before the transaction opens.
  if (!(Semaines == DomaineDansPeriodes(Semaines, article.Calendrier))) return Creer<TErreurArgumentsInvalides>();
  IServicesMoteur* moteur = fractMoteur(*this);
  if (moteur == nullptr) return Creer<TErreurNonImplemente>();
  TTransactionGardee transaction(base->DebuterTransaction(false));
  try {
    Code = moteur->FractionnerCoursSurDomaine(Cours, Semaines);
  } catch (const std::exception&) {
    // The exception becomes a code instead of leaving the order. Code was still 0, since the
    // assignment did not complete, so the caller sees FractionnementDomaineRefuse alone.
    transaction.Annuler();
    Code |= FractionnementDomaineRefuse;
    return nullptr;
  }
  // A refused split is undone but is not an error: the result is nil and the caller has to look at
  // Code.
  if (Code != 0) {
    transaction.Annuler();
    return nullptr;
  }
  return transaction.Valider();
}

// ---------------------------------------------------------------------------
// Changing a field on some weeks

void TOrdreModifierCoursSurDomaine::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, Cours);
  fluxemploidutemps::EcrireDomaine(f, Semaines);
  f->EcrireEntier(Mode);
  f->EcrireEntier(Champ);
  // In flag mode the value is a Boolean and no record table is involved; the reader chooses the
  // same form from the mode it has just read.
  if (Mode == MCC_Drapeau) {
    (void)f->EcrireBooleen(Valeur != 0);
    return;
  }
  std::uint32_t ident = 0;
  if (Valeur != 0) {
    ident = TNetQo::IdentDeNumeroDe(fractTableDuChamp(NetBase(), Champ), Valeur);
    // A value that names nothing never travels as "none".
    if (ident == 0)
      throw ESerialisationReferenceInvalide("TOrdreModifierCoursSurDomaine : valeur " + std::to_string(Valeur));
  }
  (void)f->EcrireCardinal(ident);
}

void TOrdreModifierCoursSurDomaine::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireCours(f, Cours);
  fluxemploidutemps::LireDomaine(f, Semaines);
  std::int32_t mode = 0, champ = 0;
  if (f->LireEntier(mode) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // Tested on the whole integer, before it is narrowed: 256 cast to a byte would give 0 and pass
  // for value mode.
  if (mode != MCC_Valeur && mode != MCC_Drapeau)
    throw platform::EErreurFlux("Désérialisation TOrdreModifierCoursSurDomaine : type champ invalide");
  if (f->LireEntier(champ) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Mode = static_cast<std::uint8_t>(mode);
  // A field number beyond a byte is unknown: kept as one.
  Champ = champ >= 0 && champ < 255 ? static_cast<std::uint8_t>(champ) : std::uint8_t{255};
  ValeurInconnue = false;
  if (Mode == MCC_Drapeau) {
    bool v = false;
    if (f->LireBooleen(v) != 1) throw platform::EErreurFlux(MsgErreurLectureFlux);
    Valeur = v ? 1u : 0u;
    return;
  }
  std::uint32_t ident = 0;
  fractLireCardinal(f, ident);
  // Mode and field must already be read, as they decide the form of the value and the table in
  // which the ident is looked up.
  Valeur = ident != 0 ? TNetQo::NumeroDIdentDe(fractTableDuChamp(NetBase(), Champ), ident) : 0;
  // Tells "none" from an ident unknown in this base, since both leave Valeur at 0. For the site, a
  // received 0 clears the field, while an unknown ident makes Traiter refuse the order.
  ValeurInconnue = ident != 0 && Valeur == 0;
}

void TOrdreModifierCoursSurDomaine::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
}

void TOrdreModifierCoursSurDomaine::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
}

TResultat* TOrdreModifierCoursSurDomaine::Traiter() {
  Refus.clear();
  if (Cours.empty() || Semaines.EstVide()) return nullptr;
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  if (base == nullptr || acces == nullptr || table == nullptr) return Creer<TErreurArgumentsInvalides>();

  // The field and its value are checked before any course is touched.
  const TChampGenre* champ = nullptr;
  if (Mode == MCC_Valeur) {
    champ = fractChamp(Champ);
    if (champ == nullptr || ValeurInconnue) return Creer<TErreurArgumentsInvalides>();
    TNetQo* t = fractTableDuChamp(base, Champ);
    const bool existe = t != nullptr && t->Curseur() != nullptr && Valeur != 0 && TypeQo::Existe(t->Curseur(), Valeur);
    // A value must name an existing record, or be 0 for a field that admits it: 0 passes for the
    // site and is refused for the discipline. The index is in range because fractChamp has already
    // accepted the field.
    if (!existe && !(Valeur == 0 && fractChampsValeur[Champ].ZeroAdmis)) return Creer<TErreurArgumentsInvalides>();
  } else if (Mode != MCC_Drapeau || Champ > CDC_AvecInterClasse) {
    return Creer<TErreurArgumentsInvalides>();
  }

  TContexteApplication* contexte = Contexte();
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, static_cast<std::int32_t>(NumeroBase))
                                               : nullptr;
  // The loop and its helpers move the course table's position, which this guard keeps for the
  // caller.
  TPositionGardee garde(table);
  std::vector<std::uint32_t> changes;
  TResultat* resultat = nullptr;

  // Writes a child's field when it differs; false when the write-back failed.
  const auto ecrireFils = [&](std::uint32_t fils, const std::function<bool(TypeCours&)>& changer) {
    // A child that cannot be reached, or that the function leaves alone, counts as done without a
    // write. Only a failed save gives false; its error is freed here because it is reported as a
    // refusal of the whole course.
    if (!table->AllerA(fils)) return true;
    if (!changer(*reinterpret_cast<TypeCours*>(table->Article()))) return true;
    TResultat* erreur = acces->EnregistrerCoursCourant();
    const bool ok = erreur == nullptr;
    Liberer(erreur);
    return ok;
  };

  for (std::uint32_t c : Cours) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, fractRefusInexistant);
      continue;
    }
    // A change on weeks 1 to 52 takes the whole course, whatever periods its calendar has (a
    // base without periods included); another takes the weeks of the periods it meets.
    const TypeDomaineHebdomadaire semaines = Semaines == TypeDomaineHebdomadaire::AnneeEntiere()
                                                 ? Semaines
                                                 : DomaineDansPeriodes(Semaines, article.Calendrier);
    // A course with none of its weeks in the change is left as it is.
    if ((article.DomainePotentiel & semaines).EstVide()) continue;
    // Only a course with weeks outside the change is split. With possible weeks 1 to 10 and a
    // change on 1 to 4, weeks 5 to 10 remain, so a copy takes them and the course keeps 1 to 4.
    // The article is then read again, as the split changed its weeks.
    if (!(article.DomainePotentiel - semaines).EstVide()) {
      IServicesMoteur* moteur = fractMoteur(*this);
      if (moteur == nullptr) {
        // Leaves the loop rather than the method, so that the courses already changed are still
        // compacted.
        resultat = Creer<TErreurNonImplemente>();
        break;
      }
      (void)table->AllerA(c);
      // A split refused leaves the course as it was: the change never reaches weeks
      // outside those asked.
      if (!moteur->FractionnerCoursCourant(semaines) || !TCours::Lire(base, c, article)) {
        TEmploiDuTemps::AjouterRefus(Refus, fractRefusCopie);
        continue;
      }
    }
    // Tested only when co-teaching is switched on, and after the split, so that the test bears on
    // the weeks the course now holds. Switching it off needs no condition.
    if (Mode == MCC_Drapeau && Champ == CDC_CoEnseignement && Valeur != 0 &&
        !TCours::SansMotifCoEnseignement(base, c, semaines)) {
      TEmploiDuTemps::AjouterRefus(Refus, fractRefusCoEnseignement);
      continue;
    }
    std::uint32_t valeur = Valeur;
    // For alternation, 0 asks for the value computed from the course itself. It goes into a local,
    // so the next course starts again from the 0 requested.
    if (Mode == MCC_Valeur && Champ == CVC_Alternance && valeur == 0)
      valeur = TCours::CalculerAlternance(base, article, {});
    // The split and the tests above may have moved the table, and the edit and save below act on
    // its current record.
    if (!table->AllerA(c)) continue;
    {
      TypeCours& courant = *reinterpret_cast<TypeCours*>(table->Article());
      if (Mode == MCC_Valeur)
        fractEcrireChamp(courant, *champ, valeur);
      else if (Champ == CDC_AvecInterClasse)
        courant.AvecInterClasse = Valeur != 0 ? 1 : 0;
      else
        courant.CoEnseignement = Valeur != 0 ? 1 : 0;
    }
    // The error passes to the caller and ends the loop; this course is not added to those to
    // compact.
    if (TResultat* erreur = acces->EnregistrerCoursCourant()) {
      resultat = erreur;
      break;
    }

    // The children and the related fields follow.
    bool filsEchoues = false;
    const bool pere = article.Parente == PC_CoursPere;
    const std::vector<std::uint32_t> fils = pere ? TCours::GetCoursFils(base, c) : std::vector<std::uint32_t>{};
    if (Mode == MCC_Valeur && Champ == CVC_Alternance && pere) {
      std::vector<std::uint32_t> memes, autres;
      // Children in the father's own period can share its alternation; the others are set apart
      // because that value would not suit them.
      for (std::uint32_t f : fils) (TCours::GetPeriode(base, f) == article.Periode ? memes : autres).push_back(f);
      const auto sansRefus = [&](const std::vector<std::uint32_t>& liste, std::uint32_t v) {
        return liste.empty() || (facade != nullptr && ModifierAlternanceCours(*facade, liste, v, Semaines).empty());
      };
      // Passes the value requested, not the one computed for the father: when 0 is asked, both
      // groups receive 0. Without a facade a group that is not empty counts as failed, and a
      // failure of the first group skips the second.
      filsEchoues = !sansRefus(memes, Valeur) || !sansRefus(autres, 0);
    } else if (pere && (Mode == MCC_Valeur || Champ == CDC_AvecInterClasse)) {
      // Other values, and the AvecInterClasse flag, are copied to each child as they are. The
      // co-teaching flag is not carried down.
      for (std::uint32_t f : fils) {
        const bool ok = ecrireFils(f, [&](TypeCours& e) {
          if (Mode == MCC_Valeur) {
            // Returning false here avoids saving a child that already holds the value.
            if (fractLireChamp(e, *champ) == valeur) return false;
            fractEcrireChamp(e, *champ, valeur);
          } else {
            if (e.AvecInterClasse == (Valeur != 0 ? 1 : 0)) return false;
            e.AvecInterClasse = Valeur != 0 ? 1 : 0;
          }
          return true;
        });
        // A failure is remembered but the remaining children are still tried; the father gets one
        // refusal for all of them.
        filsEchoues = filsEchoues || !ok;
      }
    } else if (Mode == MCC_Valeur && Champ == CVC_Modalite && !pere && TCours::EstCoEnseignement(base, c) &&
               !TCours::SansMotifCoEnseignement(base, c, semaines)) {
      // The new modality is already saved when co-teaching is tested again. If the course no
      // longer qualifies on these weeks, its flag is cleared by a second save.
      filsEchoues = !ecrireFils(c, [](TypeCours& e) {
        e.CoEnseignement = 0;
        return true;
      });
    }
    // The refusal does not undo the course's own write, nor those of the children that succeeded.
    if (filsEchoues) {
      TEmploiDuTemps::AjouterRefus(Refus, fractRefusFils);
      continue;
    }
    changes.push_back(c);
  }
  // Even after an error, the split parts that became equal again are merged.
  if (facade != nullptr && !changes.empty()) facade->CompacterCours(changes);
  // Nil even when some courses were refused: those are found in Refus.
  return resultat;
}

void InitialiserOrdresFractionnerCours() {
  EnregistrerClasse(TOrdreFractionnerCours::ClasseStatique());
  EnregistrerClasse(TOrdreModifierCoursSurDomaine::ClasseStatique());
}

}  // namespace brevanor
