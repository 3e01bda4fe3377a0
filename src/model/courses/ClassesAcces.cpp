// The accessors of the class table, the class services of a base, the completion of records
// of older layouts and the merge of classes from another base.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TServicesClassesKindEtat = TEtatsParBase<IServicesClasses*>;
// The address of this constant, not its value, is the key under which the class services are
// filed. Installing and looking up must both pass this same object.
const char classesAccesCle = 0;

// Gives null without a base or a context, so a caller tests the pointer and falls back to plain
// values.
IServicesClasses* classesAccesServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesClasses(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The record is cleared before any test, so a refusal here leaves the caller a blank record and
// not the values of an earlier read. Class 0 is refused without touching the table.
bool classesAccesLire(TNetBase* base, std::uint32_t classe, TypeClasse& article) {
  article = TypeClasse{};
  TNetGenre* t = TAccesClasses::Table(base);
  return t != nullptr && t->Curseur() != nullptr && classe != 0 && TypeQo::LireArticle(t->Curseur(), classe, &article);
}

// Zero is a real maximum here and prints as "0"; the absence of a maximum has its own value and
// prints as "*". In the limits counted in steps, it is 0 that prints as "*".
std::string classesAccesDemiJournees(std::uint32_t v) {
  return v == ClasseSansMaximumDemiJournees ? "*" : std::to_string(v);
}

// The class refused in a merge for that reason: shown first, then answered as an error.
TResultat* classesAccesRefus(TNetGenre* table, const char* cle) {
  std::string texte, titre;
  TraduireCle(cle, texte);
  TraduireCle("WinFusionImpossible", titre);
  (void)AfficherMessageDonnees(table->GetBase()->Contexte(), titre + "\r\n" + texte, GenreMessageInformation,
                               BoutonsMessageOk, titre);
  // The error carries the text alone; the title served for the message shown just above.
  return Creer<TErreur>(texte);
}

}  // namespace

IServicesClasses* ServicesDesClasses(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesClassesKindEtat::Installe(contexte, &classesAccesCle, numeroBase);
}

void InstallerServicesClasses(TContexteApplication& contexte, std::int32_t numeroBase, IServicesClasses* services) {
  TServicesClassesKindEtat::Installer(contexte, &classesAccesCle, numeroBase, services);
}

TNetGenre* TAccesClasses::Table(TNetBase* base) { return TableClasse(base); }

std::uint32_t TAccesClasses::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

bool TAccesClasses::Existe(TNetBase* base, std::uint32_t classe) {
  TNetGenre* t = Table(base);
  return t != nullptr && classe != 0 && t->Existe(classe);
}

bool TAccesClasses::LireArticle(TNetBase* base, std::uint32_t classe, TypeClasse& article) {
  return classesAccesLire(base, classe, article);
}

// The search key is a blank record with just its name filled in. The result is 0 when the table is
// not open, and callers also read 0 as "no class of that name".
std::uint32_t TAccesClasses::NumeroDeNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TypeClasse cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomClasse, nom);
  // The guard is declared before the search, which moves the cursor, and lives until the number to
  // return has been computed.
  const TPositionGardee garde(t);
  return t->ChercherCle(3, &cle);
}

// The no-class article is the class whose name is empty. A result of 0 means that the base has
// none yet, which the default creation relies on.
std::uint32_t TAccesClasses::NumeroVide(TNetBase* base) { return NumeroDeNom(base, ""); }

// An empty text comes back both for a class that cannot be read and for the no-class article, so
// it cannot serve as a test of existence.
std::string TAccesClasses::GetNom(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return classesAccesLire(base, classe, c) ? LireTexteCourt(&c.Nom) : std::string();
}

// Creation by name, the completion of older records and the reset of constraints all start from
// these values, so a default changed here changes all three. The two half-day maxima are set
// explicitly because a cleared field would mean a maximum of zero. Without installed services, the
// teachers, the establishment and the shortened hours stay at 0.
void TAccesClasses::InitialiserArticle(TNetBase* base, TypeClasse& article) {
  article = TypeClasse{};
  article.MaxMatinsTravailles = ClasseSansMaximumDemiJournees;
  article.MaxApresMidisTravailles = ClasseSansMaximumDemiJournees;
  if (IServicesClasses* s = classesAccesServices(base)) {
    article.ProfPrincipal = s->ProfesseurVide();
    article.ProfPrincipal2 = s->ProfesseurVide();
    article.Etablissement = s->EtablissementPrincipal();
    article.HeuresEcourteesMatin = s->HeuresEcourteesParDefaut();
    article.HeuresEcourteesApresMidi = s->HeuresEcourteesParDefaut();
  }
}

// A head count stored in the record wins, and 0 stands for none entered: 28 is returned as it is,
// while 0 leads to the computed count.
std::uint32_t TAccesClasses::GetEffectif(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  if (!classesAccesLire(base, classe, c)) return 0;
  return c.Effectif != 0 ? c.Effectif : EffectifCalcule(base, classe);
}

std::uint32_t TAccesClasses::EffectifCalcule(TNetBase* base, std::uint32_t classe) {
  // The namespace is spelled out because the member of the same name hides the free function
  // inside this class.
  return brevanor::EffectifCalcule(base, 2, classe);
}

// Shows just the stored count: a class without one gives "-", even where GetEffectif would return
// a computed number.
std::string TAccesClasses::TexteEffectif(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  if (!classesAccesLire(base, classe, c)) return {};
  return c.Effectif == 0 ? "-" : std::to_string(c.Effectif);
}

std::string TAccesClasses::TextePas(TNetBase* base, std::uint32_t pas) {
  if (pas == 0) return "*";
  if (base == nullptr || base->Contexte() == nullptr) return std::to_string(pas);
  const TDuree duree = TOutilDuree::PasVersDuree(*base->Contexte(), pas);
  // The duration is a fraction of a day, hence the 1440 minutes. Rounding comes before the
  // whole-hour test because a floating value just under 60 would otherwise be cut to 59 and miss
  // it.
  const auto minutes = static_cast<std::int64_t>(std::llround(duree.Valeur() * 1440.0));
  if (minutes % 60 == 0) return std::to_string(minutes / 60);
  std::string texte;
  TOutilDuree::FormaterDuree(*base->Contexte(), duree, texte);
  return texte;
}

std::string TAccesClasses::TexteMaxHeuresParJour(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return classesAccesLire(base, classe, c) ? TextePas(base, c.MaxHeuresParJour) : std::string();
}
std::string TAccesClasses::TexteMaxHeuresMatin(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return classesAccesLire(base, classe, c) ? TextePas(base, c.MaxHeuresMatin) : std::string();
}
std::string TAccesClasses::TexteMaxHeuresApresMidi(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return classesAccesLire(base, classe, c) ? TextePas(base, c.MaxHeuresApresMidi) : std::string();
}
std::string TAccesClasses::TexteMaxHeures(TNetBase* base, std::uint32_t classe) {
  // Without this test a missing class would give "--", since each of the three texts would be
  // empty. An existing one gives day, morning and afternoon in that order, such as "6-4-*".
  if (!Existe(base, classe)) return {};
  return TexteMaxHeuresParJour(base, classe) + "-" + TexteMaxHeuresMatin(base, classe) + "-" +
         TexteMaxHeuresApresMidi(base, classe);
}
std::string TAccesClasses::TexteMaxMatinsTravailles(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return classesAccesLire(base, classe, c) ? classesAccesDemiJournees(c.MaxMatinsTravailles) : std::string();
}
std::string TAccesClasses::TexteMaxApresMidisTravailles(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return classesAccesLire(base, classe, c) ? classesAccesDemiJournees(c.MaxApresMidisTravailles) : std::string();
}
std::string TAccesClasses::TexteMaxDemiJournees(TNetBase* base, std::uint32_t classe) {
  if (!Existe(base, classe)) return {};
  return TexteMaxMatinsTravailles(base, classe) + "-" + TexteMaxApresMidisTravailles(base, classe);
}

std::uint32_t TAccesClasses::CalendrierParDefaut(TNetBase* base, std::uint32_t classe) {
  // The no-class article takes no calendar. The test on 0 matters because NumeroVide also answers
  // 0 when that article is missing, and class 0 must not be mistaken for it.
  if (classe != 0 && classe == NumeroVide(base)) return 0;
  return CalendrierRemplacant(base, 0);
}

// Returns the first calendar, in position order, other than the one given. With calendars 4 and 7,
// replacing 4 gives 7, and passing 0 excludes nothing and gives 4. The result is 0 when no other
// calendar is left.
std::uint32_t TAccesClasses::CalendrierRemplacant(TNetBase* base, std::uint32_t calendrier) {
  TNetGenre* t = TCalendrier::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
  // Positions count from 1 up to and including the number of records.
  for (std::uint32_t p = 1; p <= n; ++p) {
    const std::uint32_t c = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    if (c != 0 && c != calendrier) return c;
  }
  return 0;
}

// Builds a mask with bit j set for day j of the grid: days 0, 1 and 3 give 1 + 2 + 8 = 11. The
// loop stops at eight days because the mask has eight bits.
std::uint8_t TAccesClasses::JoursDemiPensionDeBase(TNetBase* base) {
  if (base == nullptr) return 0;
  const TGrilleSemaine grille = GrilleDeBase(base);
  std::uint8_t jours = 0;
  for (std::uint32_t j = 0; j < grille.NombreJours && j < 8; ++j)
    if (grille.JourConcerneParDemiPension[j]) jours = static_cast<std::uint8_t>(jours | (1u << j));
  return jours;
}

// Visits the classes until a visit answers true, and returns true just in that case; a false
// result covers both a full walk and a table that is not open.
bool TAccesClasses::PourChaque(TNetBase* base, const std::function<bool(std::uint32_t)>& visite) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // The numbers are gathered before the first visit so that a visit can move the cursor or change
  // the table without disturbing the walk. A class deleted by an earlier visit is still passed on,
  // so a visitor must cope with a number that no longer reads.
  std::vector<std::uint32_t> numeros;
  {
    // The guard ends with this block, before the visits begin.
    const TPositionGardee garde(t);
    const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
    for (std::uint32_t p = 1; p <= n; ++p) numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, 0));
  }
  for (std::uint32_t c : numeros)
    if (c != 0 && visite(c)) return true;
  return false;
}

std::vector<std::uint32_t> TAccesClasses::ClassesDeCalendrier(TNetBase* base, std::uint32_t calendrier) {
  std::vector<std::uint32_t> classes;
  (void)PourChaque(base, [&](std::uint32_t c) {
    TypeClasse a;
    // Asking for calendar 0 collects the classes that have none. The visit answers false each time
    // so that the walk goes to the end.
    if (classesAccesLire(base, c, a) && a.Calendrier == calendrier) classes.push_back(c);
    return false;
  });
  return classes;
}

bool TAccesClasses::CompleterAncien(TNetBase* base, TypeClasse& article) {
  // FormeLue holds the older layout the record was read from, and 0 means there is nothing to
  // complete. The caller writes the record back just when the answer is true.
  if (article.FormeLue == 0) return false;
  TypeClasse defaut;
  InitialiserArticle(base, defaut);
  // The thresholds add up: a record of form 1000 takes both this step and the next, one of 1200
  // just the next, and one of 1400 neither. The half-board days are set for all of them.
  if (article.FormeLue <= 1100) article.Etablissement = defaut.Etablissement;
  if (article.FormeLue <= 1300) {
    article.JoursEcourtesMatin = 0;
    article.JoursEcourtesApresMidi = 0;
    article.HeuresEcourteesMatin = defaut.HeuresEcourteesMatin;
    article.HeuresEcourteesApresMidi = defaut.HeuresEcourteesApresMidi;
  }
  article.JoursConcernesDemiPension = JoursDemiPensionDeBase(base);
  // Cleared last, so that a second call on the same record returns at once and leaves later edits
  // alone.
  article.FormeLue = 0;
  return true;
}

// A record read from an older layout is completed from the base, written straight into the
// record table.
TResultat* ApresLectureClasse(TNetGenre* table, std::uint32_t numero) {
  auto* c = reinterpret_cast<TypeClasse*>(table->Article());
  // The completion works in the table's own buffer and writes the current record, so the cursor
  // must be on the class asked for; otherwise another class would be changed.
  if (c == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  if (TAccesClasses::CompleterAncien(table->GetBase(), *c)) (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

// A source class whose name the destination has must have the same calendar there (0 with
// 0); not checked when a base is converted or every class takes the merge's calendar.
TResultat* AvantFusionClasses(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres) {
  if (parametres == nullptr || source == nullptr || source->Curseur() == nullptr || parametres->Genre == 3 ||
      (parametres->Options & OptionFusionCalendrierDesClasses) != 0)
    return nullptr;
  const std::uint32_t n = TypeQo::NombreArticles(source->Curseur());
  const TPositionGardee gardeSource(source);
  for (std::uint32_t p = 1; p <= n; ++p) {
    TypeClasse c;
    if (TypeQo::LireALaPosition(source->Curseur(), 0, p, &c) == 0) continue;
    // A source class with an empty name goes through the same search, so the two no-class articles
    // are compared as well. A name the destination lacks cannot conflict.
    const std::uint32_t destination = TAccesClasses::NumeroDeNom(table->GetBase(), LireTexteCourt(&c.Nom));
    if (destination == 0) continue;
    TypeClasse d;
    (void)TAccesClasses::LireArticle(table->GetBase(), destination, d);
    std::uint32_t calendrier = c.Calendrier;
    // Translation replaces the number in this local copy, which is then comparable with the
    // destination's. If source calendar 3 corresponds to 8, a destination class on 8 passes and
    // one on 5 is refused.
    const bool traduit = calendrier == 0 || TraduireReferenceFusion(parametres, "CALENDRIER", calendrier);
    if (!traduit || calendrier != d.Calendrier) return classesAccesRefus(table, "WinFusionErreurCalendrierClasse");
  }
  return nullptr;
}

// One source class: its references translated (a class whose calendar, level, teachers or
// establishment has no correspondent is left out; a GEP division without one is dropped, or
// leaves the class out when a base is converted); found again by name, else created marked
// extracted; its correspondence recorded.
TResultat* FusionnerClasse(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr || table->Curseur() == nullptr) return nullptr;
  // All translation is done on a copy, so the source record stays as it was read.
  TypeClasse modele = *static_cast<const TypeClasse*>(source);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  modele.Position = 0;
  modele.Ident = 0;
  // With this at 0, CompleterAncien returns at once for the new record and does not replace the
  // merged values with defaults.
  modele.FormeLue = 0;
  modele.TransformationClasse = 0;
  modele.TransformationPartition = 0;
  if ((parametres->Options & OptionFusionCalendrierDesClasses) != 0) {
    const TOptionsFusion* options = OptionsFusion(parametres);
    // The merge's calendar is taken as it stands, without translation; it is 0 when there are no
    // options.
    modele.Calendrier = options != nullptr ? options->Calendrier : 0;
  } else if (modele.Calendrier != 0 && !TraduireReferenceFusion(parametres, "CALENDRIER", modele.Calendrier)) {
    // Leaving a class out is not an error: null is returned, nothing is created and no
    // correspondence is noted.
    return nullptr;
  }
  if (modele.Niveau != 0 && !TraduireReferenceFusion(parametres, "NIVEAU", modele.Niveau)) return nullptr;
  if (modele.ProfPrincipal != 0 && !TraduireReferenceFusion(parametres, "PROFESSEUR", modele.ProfPrincipal)) return nullptr;
  if (modele.ProfPrincipal2 != 0 && !TraduireReferenceFusion(parametres, "PROFESSEUR", modele.ProfPrincipal2))
    return nullptr;
  if (modele.Etablissement != 0 && !TraduireReferenceFusion(parametres, "ETABLISSEMENT", modele.Etablissement))
    return nullptr;
  if (modele.DivisionGEP != 0 && !TraduireReferenceFusion(parametres, "DIVISIONGEP", modele.DivisionGEP)) {
    if (parametres->Genre == 3) return nullptr;
    // The number belongs to the source base and would mean nothing, or another division, in the
    // destination.
    modele.DivisionGEP = 0;
  }
  TNetBase* base = table->GetBase();
  if (base->Contexte() != nullptr && parametres->BaseSource != nullptr) {
    // The limits in steps go to the destination's grid, held within its day and half-days.
    const TGrilleSemaine g = GrilleDeBase(base);
    // Zero means no limit and must stay zero, so it is not converted. A conversion that does not
    // come out positive also gives 0.
    const auto pas = [&](std::uint32_t v) -> std::uint32_t {
      if (v == 0) return 0;
      const std::int32_t c = TOutilDuree::ConvertirPasEntreBases(*base->Contexte(), static_cast<std::int32_t>(v),
                                                                 parametres->BaseSource->GetNumero(), base->GetNumero());
      return c > 0 ? static_cast<std::uint32_t>(c) : 0;
    };
    // The half-days meet in the middle of the midday break. With a morning ending at 8, an
    // afternoon starting at 12 and 22 steps in the day, the middle is 10: the morning limit is
    // held to 10 and the afternoon limit to 22 - 10 = 12.
    const std::uint32_t milieu = (g.FinMatin + g.DebutApresMidi) / 2;
    // Shortened hours stop at the last step of the day, 19 for a day of 20, the same bound as when
    // the field is edited. The test avoids wrapping below zero on an empty grid.
    const std::uint32_t finJour = g.PasParJour > 0 ? g.PasParJour - 1 : 0;
    modele.MaxHeuresParJour = std::min(pas(modele.MaxHeuresParJour), g.PasParJour);
    modele.MaxHeuresMatin = std::min(pas(modele.MaxHeuresMatin), milieu);
    modele.MaxHeuresApresMidi = std::min(pas(modele.MaxHeuresApresMidi), g.PasParJour > milieu ? g.PasParJour - milieu : 0);
    // A half-day limit may not exceed the day's: with 6 for the day, a morning of 8 becomes 6. A
    // day limit of 0 means none and must be skipped, or it would bring both half-days to 0.
    if (modele.MaxHeuresParJour != 0) {
      modele.MaxHeuresMatin = std::min(modele.MaxHeuresMatin, modele.MaxHeuresParJour);
      modele.MaxHeuresApresMidi = std::min(modele.MaxHeuresApresMidi, modele.MaxHeuresParJour);
    }
    // These are numbers of days, not steps, so they are capped by the grid without conversion.
    modele.JoursEcourtesMatin = std::min(modele.JoursEcourtesMatin, g.NombreJours);
    modele.JoursEcourtesApresMidi = std::min(modele.JoursEcourtesApresMidi, g.NombreJours);
    modele.HeuresEcourteesMatin = std::min(pas(modele.HeuresEcourteesMatin), finJour);
    modele.HeuresEcourteesApresMidi = std::min(pas(modele.HeuresEcourteesApresMidi), finJour);
  }
  TPositionGardee garde(table);
  // When the name is found, the destination class keeps its own values: nothing from the model is
  // written to it, and just the correspondence is noted.
  std::uint32_t trouve = TAccesClasses::NumeroDeNom(base, LireTexteCourt(&modele.Nom));
  TResultat* echec = nullptr;
  if (trouve == 0) {
    TResultatParCode* r = nullptr;
    if (CreerClasseSurModele(table, &modele, &r, 0)) {
      trouve = TypeQo::ArticleCourant(table->Curseur());
      TypeClasse cree;
      // The new class is read back before being marked, so that the change keeps what the creation
      // wrote.
      if (TypeQo::LireArticle(table->Curseur(), trouve, &cree)) {
        cree.EstExtraite = 1;
        echec = table->Modifier(trouve, &cree);
      }
    } else {
      echec = r;
      // The error now belongs to the value returned; clearing the pointer keeps the release below
      // from freeing it.
      r = nullptr;
    }
    Liberer(r);
  }
  // Noted for a class found as well as for one created, and even when marking it failed, so that
  // later references to the source class can be translated. Just a failed creation leaves no
  // correspondence.
  if (trouve != 0) {
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, numeroSource, trouve);
  }
  return echec;
}

}  // namespace brevanor
