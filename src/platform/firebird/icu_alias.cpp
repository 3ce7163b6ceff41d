// The ICU the engine converts texts with, under the first name the engine asks the loader for.
//
// The engine looks for ICU by trying library names of ICU versions in a fixed order, oldest
// first, with the installed version far down the list: each name is a failed search of every
// library folder, some thousand of them per engine module before the installed one answers,
// about a second of the processor's time at every start. This library is named (its file and
// its soname) as the first name the engine tries, "libicuuc.so.5" taken as version 5.2, and gives
// the entry points the engine's conversions take under that version's names, each passing the
// call on to the installed ICU. Once it is loaded, the loader answers the engine's first try
// with it at once, without a search.
#include <unicode/putil.h>
#include <unicode/uchar.h>
#include <unicode/uclean.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

// Defines `name` of the installed ICU under the version-5.2 name "<name>_52". `name` is left as
// written where it is pasted or quoted and is the installed version's renamed entry where called.
#define ICU_ALIAS(result, name, params, args)                                                  \
  extern "C" __attribute__((visibility("default"))) result name##_alias params __asm__(#name "_52"); \
  result name##_alias params { return name args; }

ICU_ALIAS(void, u_init, (UErrorCode * status), (status))
ICU_ALIAS(void, u_setDataDirectory, (const char* directory), (directory))
ICU_ALIAS(UChar32, u_tolower, (UChar32 c), (c))
ICU_ALIAS(UChar32, u_toupper, (UChar32 c), (c))
ICU_ALIAS(int32_t, u_strCompare,
          (const UChar* s1, int32_t length1, const UChar* s2, int32_t length2, UBool codePointOrder),
          (s1, length1, s2, length2, codePointOrder))
ICU_ALIAS(int32_t, u_countChar32, (const UChar* s, int32_t length), (s, length))
ICU_ALIAS(UChar32, utf8_nextCharSafeBody, (const uint8_t* s, int32_t* pi, int32_t length, UChar32 c, UBool strict),
          (s, pi, length, c, strict))
ICU_ALIAS(UConverter*, ucnv_open, (const char* converterName, UErrorCode* err), (converterName, err))
ICU_ALIAS(void, ucnv_close, (UConverter * converter), (converter))
ICU_ALIAS(int32_t, ucnv_fromUChars,
          (UConverter * cnv, char* dest, int32_t destCapacity, const UChar* src, int32_t srcLength, UErrorCode* pErrorCode),
          (cnv, dest, destCapacity, src, srcLength, pErrorCode))
ICU_ALIAS(void, ucnv_fromUnicode,
          (UConverter * converter, char** target, const char* targetLimit, const UChar** source,
           const UChar* sourceLimit, int32_t* offsets, UBool flush, UErrorCode* err),
          (converter, target, targetLimit, source, sourceLimit, offsets, flush, err))
ICU_ALIAS(void, ucnv_toUnicode,
          (UConverter * converter, UChar** target, const UChar* targetLimit, const char** source,
           const char* sourceLimit, int32_t* offsets, UBool flush, UErrorCode* err),
          (converter, target, targetLimit, source, sourceLimit, offsets, flush, err))
ICU_ALIAS(void, ucnv_getInvalidChars, (const UConverter* converter, char* errBytes, int8_t* len, UErrorCode* err),
          (converter, errBytes, len, err))
ICU_ALIAS(int8_t, ucnv_getMaxCharSize, (const UConverter* converter), (converter))
ICU_ALIAS(int8_t, ucnv_getMinCharSize, (const UConverter* converter), (converter))
ICU_ALIAS(void, ucnv_setFromUCallBack,
          (UConverter * converter, UConverterFromUCallback newAction, const void* newContext,
           UConverterFromUCallback* oldAction, const void** oldContext, UErrorCode* err),
          (converter, newAction, newContext, oldAction, oldContext, err))
ICU_ALIAS(void, ucnv_setToUCallBack,
          (UConverter * converter, UConverterToUCallback newAction, const void* newContext,
           UConverterToUCallback* oldAction, const void** oldContext, UErrorCode* err),
          (converter, newAction, newContext, oldAction, oldContext, err))
ICU_ALIAS(void, UCNV_FROM_U_CALLBACK_STOP,
          (const void* context, UConverterFromUnicodeArgs* fromUArgs, const UChar* codeUnits, int32_t length,
           UChar32 codePoint, UConverterCallbackReason reason, UErrorCode* err),
          (context, fromUArgs, codeUnits, length, codePoint, reason, err))
ICU_ALIAS(void, UCNV_TO_U_CALLBACK_STOP,
          (const void* context, UConverterToUnicodeArgs* toUArgs, const char* codeUnits, int32_t length,
           UConverterCallbackReason reason, UErrorCode* err),
          (context, toUArgs, codeUnits, length, reason, err))
